#pragma once

class CMainFrame;

// Answers the frame's "Exchange" panel: 3101 imports a bank's CSV statement with the choices
// remembered per bank account, keeps the new ones and shows the operations in "Daily input".
void ConnectExchangeCommands(CMainFrame &frame);
