#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the helper that saves files through the programs' own writers with args; its exit code
// (-1 when it crashed or did not finish within a minute). What it prints on standard error goes
// to *errors, or to this process's own when errors is null.
inline int runWriter(const QStringList& args, QString* errors = nullptr)
{
    QProcess writer;
    if (!errors)
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(CRASHSAVE_WRITER), args);
    if (!writer.waitForFinished(60000) || writer.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = QString::fromUtf8(writer.readAllStandardError());
    return writer.exitCode();
}
