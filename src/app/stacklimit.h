#pragma once

// Qt lays out and destroys the items of a tree widget with one call per level, so a hierarchy
// as deep as a data file may hold (100,000 levels) needs more than the usual 8 MB of stack.
// Raises the process's soft stack limit, up to its hard limit; Linux grows the main thread's
// stack up to it. Call it first in main().
void RaiseStackLimit();
