/*
 * Installs a new wxTranslations for the toolkit's texts, French with its standard catalog for 0 or
 * US English otherwise, then sets the messages' language.
 */
#include "app/traductions.h"

#include "app/langue_systeme.h"

#include <wx/intl.h>
#include <wx/translation.h>

void traduit_la_boite_a_outils(std::int32_t langue)
{
    auto* traductions = new wxTranslations;
    if (langue == 0) {
        traductions->SetLanguage(wxLANGUAGE_FRENCH);
        // Without the catalog installed, the toolkit stays in English.
        traductions->AddStdCatalog();
    } else {
        traductions->SetLanguage(wxLANGUAGE_ENGLISH_US);
    }
    // Set takes ownership, deleting the instance it replaces.
    wxTranslations::Set(traductions);
    regle_langue_des_messages(langue);
}
