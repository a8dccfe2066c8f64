#pragma once

// A screen of the working area as the main frame drives it. The frame creates the screen, puts
// it in the working area, then starts it; it tells the shown screen when the look changed and
// asks it for its help topic. A widget that does not implement it is shown as it is.
class WorkView
{
  public:
    virtual ~WorkView() = default;

    // The loading step, once, after the screen took its place. `argument` is the navigation
    // entry's argument (the category type of the category forms), else 0.
    virtual void startView(int argument) = 0;
    // The look changed: recolour grids and buttons.
    virtual void restyle() = 0;
    // The help topic while the screen is shown; `entryTopic` is its navigation entry's.
    virtual int helpTopic(int entryTopic) const { return entryTopic; }
};
