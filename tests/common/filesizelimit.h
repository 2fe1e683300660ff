#pragma once

#include <QString>

#include <sys/resource.h>

// While it lives, every write of this process beyond limit bytes into a file fails with "file
// too large" instead of killing the process: writes fail as they do on a full disk.
class FileSizeLimit final
{
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();

    // Whether the limit is in force.
    bool isSet() const { return set; }

    // The system's reason for such a failed write, as a failed save gives it.
    static QString reason();

private:
    rlimit previous {};
    void (*previousHandler)(int) = nullptr;
    bool handlerChanged = false;
    bool set = false;
};
