#include "localscheme.h"

#include "wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <utility>

namespace {

class SchemeHandler final : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchemeHandler)

public:
    SchemeHandler(LocalScheme::Resolve resolveFile, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent)
        , resolve(std::move(resolveFile))
    { }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        if (job->requestMethod() != QByteArrayLiteral("GET")) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const LocalScheme::File served = resolve(job->requestUrl());
        QIODevice* reply = served.path.isEmpty() ? nullptr : open(served);
        if (!reply) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The engine reads the reply after this returns; it goes when the request does.
        connect(job, &QObject::destroyed, reply, &QObject::deleteLater);
        job->reply(served.mimeType, reply);
    }

private:
    // What the engine reads for the file: the file itself, or its bytes read whole and
    // rewritten; null when the file cannot be read.
    static QIODevice* open(const LocalScheme::File& served)
    {
        if (served.rewrite) {
            bool read = false;
            const QByteArray bytes = WholeFile::read(served.path, WholeFile::maxDocumentSize, &read);
            if (!read)
                return nullptr;
            auto* buffer = new QBuffer;
            buffer->setData(served.rewrite(bytes));
            buffer->open(QIODevice::ReadOnly);
            return buffer;
        }
        auto* file = new QFile(served.path);
        if (file->open(QIODevice::ReadOnly))
            return file;
        delete file;
        return nullptr;
    }

    const LocalScheme::Resolve resolve;
};

class RequestGuard final : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestGuard)

public:
    RequestGuard(LocalScheme::Allows allowsRequest, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , allows(std::move(allowsRequest))
    { }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        info.block(!allows(info.requestUrl(), info.resourceType()));
    }

private:
    const LocalScheme::Allows allows;
};

} // namespace

namespace LocalScheme {

void registerScheme(const char* name)
{
    if (QWebEngineUrlScheme::schemeByName(name).name() == name)
        return;
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void install(QWebEngineProfile* profile, const char* name, Resolve resolve, Allows allows)
{
    profile->installUrlSchemeHandler(name, new SchemeHandler(std::move(resolve), profile));
    profile->setUrlRequestInterceptor(new RequestGuard(std::move(allows), profile));
}

} // namespace LocalScheme

#include "localscheme.moc"
