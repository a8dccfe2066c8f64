#pragma once

// The text of `ledgora-cli --help`.
const char *HelpText();
