#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target needs once per process and per input.
namespace Fuzz {

// Silences Qt's warnings (fatal messages still abort) and makes a scratch folder the current
// directory, so readers that look for "data/..." there find the files a target writes.
// withWidgets also creates an offscreen QApplication for readers that live in widgets.
void initialise(bool withWidgets = false);

// The input as bytes (deep copy: readers may keep what they are given).
QByteArray input(const uint8_t* data, size_t size);

// Absolute path of a file in the scratch folder.
QString scratchPath(const QString& relative);

// Writes bytes as the whole file at relative in the scratch folder (creating its folders) and
// returns its absolute path.
QString writeScratch(const QString& relative, const QByteArray& bytes);

// Reports a broken property of the reader or writer and aborts, which libFuzzer records as a
// crash together with the input.
[[noreturn]] void fail(const char* file, int line, const char* condition);

} // namespace Fuzz

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            Fuzz::fail(__FILE__, __LINE__, #condition);                                                      \
    } while (false)
