#include "server/tables/TableCheck.h"

#include <sstream>

#include "tools/tablecheck/TableReport.h"

namespace Server {

std::string TableCheck::Problems(std::string_view kind, std::string_view csv) const {
    std::ostringstream summary, problems;
    // "table" stands for the file name in the checker's "FILE:LINE: reason".
    const bool clean = kind == "wave" ? Tools::TableReport::Wave("table", csv, _units.lookup(), summary, problems)
                                      : Tools::TableReport::Level("table", csv, _units.lookup(), summary, problems);
    if (clean) return {};
    const std::string text = problems.str();
    return text.empty() ? "table: the table has no levels\n" : text;
}

}  // namespace Server
