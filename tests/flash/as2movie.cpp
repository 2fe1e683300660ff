#include "as2movie.h"

#include <QtEndian>

namespace {

class BitWriter
{
public:
    void write(quint32 value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            current = quint8((current << 1) | ((value >> i) & 1));
            if (++used == 8)
                flush();
        }
    }
    QByteArray finish()
    {
        if (used)
            write(0, 8 - used);
        return bytes;
    }

private:
    void flush()
    {
        bytes.append(char(current));
        current = 0;
        used = 0;
    }
    QByteArray bytes;
    quint8 current = 0;
    int used = 0;
};

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray tag(int code, const QByteArray& body)
{
    if (body.size() < 0x3f)
        return le16(quint16((code << 6) | body.size())) + body;
    return le16(quint16((code << 6) | 0x3f)) + le32(quint32(body.size())) + body;
}

// ActionPush of one value: type byte and its data.
QByteArray push(char type, const QByteArray& data)
{
    const QByteArray value = QByteArray(1, type) + data;
    return QByteArray(1, char(0x96)) + le16(quint16(value.size())) + value;
}

QByteArray pushString(const QByteArray& text)
{
    return push(0, text + QByteArray(1, '\0'));
}

QByteArray pushInteger(quint32 value)
{
    return push(7, le32(value));
}

const char getVariable = 0x1c;
const char getMember = 0x4e;
const char callMethod = 0x52;
const char pop = 0x17;

// flash.external.ExternalInterface.call(...) with the arguments already pushed.
QByteArray externalInterfaceCall(quint32 argumentCount)
{
    return pushInteger(argumentCount) + pushString("flash") + getVariable + pushString("external") + getMember
        + pushString("ExternalInterface") + getMember + pushString("call") + callMethod + pop;
}

QByteArray callOf(const QString& name)
{
    if (name == QLatin1String("<none>"))
        return externalInterfaceCall(0);
    if (name == QLatin1String("<null>"))
        return push(2, QByteArray()) + externalInterfaceCall(1);
    if (name == QLatin1String("<undefined>"))
        return push(3, QByteArray()) + externalInterfaceCall(1);
    return pushString(name.toUtf8()) + externalInterfaceCall(1);
}

} // namespace

QByteArray as2CallingMovie(const QStringList& names)
{
    QByteArray actions;
    for (const QString& name : names)
        actions += callOf(name);
    actions += '\0';

    BitWriter frame;
    frame.write(15, 5);
    for (quint32 twips : { 0u, 4000u, 0u, 2000u })
        frame.write(twips, 15);
    const QByteArray body = frame.finish() + le16(24 << 8) + le16(1) + tag(69, le32(0))
        + tag(9, QByteArray("\xff\xff\xff", 3)) + tag(12, actions) + tag(1, QByteArray())
        + tag(0, QByteArray());
    return QByteArray("FWS\x08", 4) + le32(quint32(8 + body.size())) + body;
}
