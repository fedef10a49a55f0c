#pragma once
// The program's class-wide state, put back as a first start has it before
// and after every test, so that no test sees what another left behind,
// whatever their order.

// document_courant, the class-wide site values and the language.
void remet_etat_commun();

// Registers the reset with GoogleTest, around every test of the run.
void remet_etat_commun_autour_de_chaque_test();
