// Fuzz target: any bytes as a EMF file played onto a picture.
#include "fuzz/metafile_fuzz_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzMetafile(data, size, grabwell::MetafileKind::Enhanced);
}
