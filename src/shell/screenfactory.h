#pragma once

#include <functional>

class FormHost;
class QWidget;

// Makes the screen of a navigation code, new and not started, reaching the frame through its
// host; nullptr for a code that has no screen. The frame knows the screens only through it.
using ScreenFactory = std::function<QWidget *(int code, FormHost &host)>;
