#pragma once
// Whether a busy cursor was shown each time an event of one kind went
// through the toolkit, while this recorder lives.

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

class SablierObserve : public wxEventFilter
{
public:
    explicit SablierObserve(wxEventType type) : type_(type) { wxEvtHandler::AddFilter(this); }
    ~SablierObserve() override { wxEvtHandler::RemoveFilter(this); }
    SablierObserve(const SablierObserve&) = delete;
    SablierObserve& operator=(const SablierObserve&) = delete;

    int FilterEvent(wxEvent& evenement) override
    {
        if (evenement.GetEventType() == type_)
            occupe.push_back(wxIsBusy());
        return Event_Skip;
    }

    // Seen at least once, and always under a busy cursor.
    bool toujours_occupe() const
    {
        return !occupe.empty() && std::find(occupe.begin(), occupe.end(), false) == occupe.end();
    }

    std::vector<bool> occupe;

private:
    wxEventType type_;
};
