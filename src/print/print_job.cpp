#include "print/print_job.h"

namespace grabwell {

std::string PrintDocumentName(const std::string& userName) { return "Printed from " + userName; }

int FooterPointSize(bool cpi12, bool cpi10) { return cpi12 ? 12 : cpi10 ? 10 : 8; }

}  // namespace grabwell
