#pragma once

#include <QString>

class CMainFrame;

// `path` unchanged when it ends in exactly ".db" (case counts), else with ".db" appended.
QString CompleteDbFileName(const QString &path);

// Answers the frame's file buttons: 3000 creates a new data file, 3001 opens an existing one and
// 3002 saves the one in use under another name; each goes on in the chosen file. Gives the
// application menu the recent data files and opens the one chosen there as 3001 would.
void ConnectDataFileCommands(CMainFrame &frame);
