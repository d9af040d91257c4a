#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <memory>

class QTcpSocket;

// A marketplace served over HTTP on 127.0.0.1 by the test itself. Its expired-offers page holds
// a search form and, after it, a deal link for every offer not yet re-posted. A deal page has two
// submit inputs in two forms: the first form answers into a frame of the page, the second
// re-posts the offer and leads back to the expired-offers page; beside them stand an image input
// and a button, which must not be clicked. Each request ends its connection.
class FakeMarketplace final : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QString target; // path and query
        QByteArray body;
        // The offer of a deal page or a submission, 0 for other requests.
        int offer = 0;
        // "first" or "second" for a submission, empty for other requests.
        QString part;

        bool IsDealPage() const { return method == "GET" && offer > 0; }
        bool IsSubmission() const { return !part.isEmpty(); }
    };

    FakeMarketplace();

    bool IsListening() const { return m_server.isListening(); }
    QString ExpiredOffersAddress() const;
    QString DealLinkPattern() const;

    // Starts over with offers expired offers (numbered from 1), none re-posted, no requests
    // seen and no answers held; held connections are dropped.
    void Reset(int offers, bool expiredPageHasForm = true);
    // Called for each request once it has arrived, before it is answered.
    void OnRequest(std::function<void(const Request&)> handler)
    {
        m_onRequest = std::move(handler);
    }
    // The submission of this offer is taken but leaves the offer expired (0: none).
    void SetStuckOffer(int offer) { m_stuckOffer = offer; }
    // A request for which hold returns true is never answered.
    void HoldReplies(std::function<bool(const Request&)> hold) { m_hold = std::move(hold); }

    const QList<Request>& Requests() const { return m_requests; }
    // The offers whose deal pages were asked for, in order.
    QList<int> DealPagesOpened() const;
    // Each submission as "offer:part:body", sorted.
    QStringList Submissions() const;

private:
    void Accept();
    void Read(QTcpSocket* socket, QByteArray& buffer);
    void Handle(QTcpSocket* socket, const Request& request);
    void Answer(QTcpSocket* socket, const Request& request);
    void Reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& body,
               const QByteArray& extraHeaders = {});
    QByteArray ExpiredOffersPage() const;
    static QByteArray DealPage(int offer);

    QTcpServer m_server;
    int m_offers = 0;
    bool m_expiredPageHasForm = true;
    int m_stuckOffer = 0;
    QSet<int> m_reposted;
    QSet<int> m_firstParts;
    QList<Request> m_requests;
    // Second parts that arrived before their offer's first part: answered once it has come.
    QList<std::pair<QPointer<QTcpSocket>, Request>> m_waiting;
    QList<QPointer<QTcpSocket>> m_held;
    std::function<void(const Request&)> m_onRequest;
    std::function<bool(const Request&)> m_hold;
};
