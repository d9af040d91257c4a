#pragma once

#include <QObject>

class QWebEngineCertificateError;

namespace morvane::page {

class FilteringWebPage;

// A site that cannot prove its identity is never shown: the engine refuses its certificate (and
// shows its error page); Refused tells why in plain words, once the engine's call has returned.
class CertificateRefusal final : public QObject
{
    Q_OBJECT
public:
    CertificateRefusal(FilteringWebPage* page, QObject* parent);

signals:
    void Refused(const QString& url, const QString& reason);

private:
    void OnCertificateError(const QWebEngineCertificateError& error);
};

} // namespace morvane::page
