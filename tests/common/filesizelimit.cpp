#include "filesizelimit.h"

#include <cerrno>
#include <csignal>
#include <cstring>

FileSizeLimit::FileSizeLimit(rlim_t limit)
{
    if (getrlimit(RLIMIT_FSIZE, &previous) != 0)
        return;
    previousHandler = signal(SIGXFSZ, SIG_IGN);
    handlerChanged = previousHandler != SIG_ERR;
    rlimit limited = previous;
    limited.rlim_cur = limit;
    set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (set)
        setrlimit(RLIMIT_FSIZE, &previous);
    if (handlerChanged)
        signal(SIGXFSZ, previousHandler);
}

QString FileSizeLimit::reason()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}
