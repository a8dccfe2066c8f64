#pragma once

class FormHost;
class QWidget;

// The screen of navigation code `code`, new and not started, reaching the frame through
// `host`; an empty placeholder view for a code whose screen does not exist yet.
QWidget *CreateScreen(int code, FormHost &host);
