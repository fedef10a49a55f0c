#pragma once
// The Orientation optimale... dialog as the command opens it, handed to a
// script that plays the user; Optional() for a dialog that must not open.

#include "app/dialogue_optimum.h"

#include <wx/testing.h>

#include <functional>

class Dialogue_optimum_scripte : public wxExpectModalBase<Dialogue_optimum, Dialogue_optimum_scripte>
{
public:
    explicit Dialogue_optimum_scripte(std::function<int(Dialogue_optimum&)> script) : script_(std::move(script)) {}

protected:
    int OnInvoked(Dialogue_optimum* dialogue) const override { return script_(*dialogue); }

private:
    std::function<int(Dialogue_optimum&)> script_;
};
