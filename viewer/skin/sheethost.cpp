#include "sheethost.h"

SheetHost* windowMain = nullptr;

SheetHost::~SheetHost() = default;
