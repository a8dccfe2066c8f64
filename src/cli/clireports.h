#pragma once

#include <cstdio>

struct CliOptions;
class DataView;

// `stats`: one line per item of the statistics tree in display order: depth, label and
// amount text, separated by tabs.
void WriteStats(DataView &view, const CliOptions &options, std::FILE *out);
// `list`: the shown rows' seven cells, the amount without its padding, as TSV or CSV.
void WriteList(const DataView &view, const CliOptions &options, std::FILE *out);
