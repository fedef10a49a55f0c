#pragma once
// A plotting window as the main window makes it, inside a frame of its own.

#include "charts/graphique.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

struct GraphiqueDeTest : ::testing::Test
{
    wxFrame* cadre_parent = nullptr;
    Tgraphique* graphique = nullptr;

    void SetUp() override
    {
        cadre_parent = new wxFrame(nullptr, wxID_ANY, "simpv");
        graphique = new Tgraphique(cadre_parent, wxID_ANY, wxPoint(100, 100), wxSize(100, 100),
                                   "Graphique des productions", "Productions", palette()[3], palette()[6],
                                   palette()[0]);
    }

    void TearDown() override
    {
        cadre_parent->Destroy();
        // Deletes the frame now rather than at the next idle time.
        wxTheApp->ProcessPendingEvents();
    }
};
