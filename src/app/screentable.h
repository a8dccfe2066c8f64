#pragma once

class FormHost;
class QWidget;

// The screen of navigation code `code`, new and not started, reaching the frame through `host`;
// nullptr for a code that has no screen. The one place that knows every screen.
QWidget *CreateScreen(int code, FormHost &host);
