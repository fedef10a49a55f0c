#pragma once
// The state a program keeps for its run (the window's document and
// language, simpv-calc's), put back as a first start has it before and
// after every test, so that no test sees what another left behind,
// whatever their order. The model and presentation keep none: their tests
// register nothing.

// Adds a reset, called by remet_etat_commun; the support of the window's
// tests and of simpv-calc's each register theirs when the program starts.
void ajoute_remise_etat(void (*remise)());

// Every registered reset.
void remet_etat_commun();

// Registers the reset with GoogleTest, around every test of the run.
void remet_etat_commun_autour_de_chaque_test();
