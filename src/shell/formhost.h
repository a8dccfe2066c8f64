#pragma once

#include <QString>

class QWidget;

// What a form and the print preview need from the window that holds them: the right status pane
// and the working area. The main frame implements it; tests use a fake. Forms and the preview
// talk only to this interface and never include the frame.
class FormHost
{
  public:
    virtual ~FormHost() = default;

    // The right status pane: `count` with thousands grouping followed by " Rows".
    virtual void ShowRowCount(int count) = 0;
    // The right status pane with any other text (the preview's page counter).
    virtual void setStatusText(const QString &text) = 0;
    // Long work holds the event loop: "Processing..." in the right status pane, with a bar at
    // `done` of `total` beside it when `total` is above 0, painted at once. The next status
    // text ends it.
    virtual void showProcessing(qint64 done = 0, qint64 total = 0) = 0;
    // `cover` takes the working area's place in front of the current view, which stays alive
    // and hidden until uncoverWorkView(cover). The host takes no ownership of `cover`.
    virtual void coverWorkView(QWidget *cover) = 0;
    virtual void uncoverWorkView(QWidget *cover) = 0;
    // Builds the shown screen anew from the data file once the current event is handled, so
    // a screen may ask from one of its own buttons.
    virtual void reloadScreen() = 0;
    // The shown screen's name, as the navigation calls it (printed pages carry it).
    virtual QString screenTitle() const = 0;
};
