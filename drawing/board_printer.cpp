#include "board_printer.h"

#include <dlfcn.h>

namespace velurio {

namespace {

using PrintFunction = bool (*)(const QImage&, const QString&);

// The printing module beside the program, loaded at the first print and kept.
PrintFunction printingModule()
{
    static const PrintFunction print = [] {
        void* module = dlopen("$ORIGIN/libvelurio_printing.so", RTLD_NOW | RTLD_LOCAL);
        return module ? reinterpret_cast<PrintFunction>(dlsym(module, "velurio_PrintOnDefaultPrinter")) : nullptr;
    }();
    return print;
}

}  // namespace

bool PrintOnDefaultPrinter(const QImage& picture, const QString& jobName)
{
    const PrintFunction print = printingModule();
    return print && print(picture, jobName);
}

}  // namespace velurio
