/*
 * Defines the window's shared document and its language, French at start.
 */
#include "app/etat_fenetre.h"

Document_PV document_courant;
std::int32_t langue_courante = 0;
