/*
 * Plays a small marketplace site over HTTP on the local machine, with a page of expired offers and
 * a page per offer for reposting it. Accept gathers the bytes of a connection, Read waits for a
 * complete request, Handle records it and may hold it back, and Answer picks the reply. An offer
 * counts as reposted once its first and second part have both arrived, and then leaves the expired
 * page. Reset returns everything to a known state between runs.
 */
#include "FakeMarketplace.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {

// Shared by the public address, the redirect and the comparison in Answer, which is exact and
// includes the query.
const QString ExpiredOffersTarget = QStringLiteral("/offer/manage.htm?show_type=expired");

} // namespace

FakeMarketplace::FakeMarketplace()
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeMarketplace::Accept);
    // Without a port number the system picks a free one, so the address and the link pattern must
    // be asked for after this.
    m_server.listen(QHostAddress::LocalHost);
}

QString FakeMarketplace::ExpiredOffersAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + ExpiredOffersTarget;
}

QString FakeMarketplace::DealLinkPattern() const
{
    // Has neither scheme nor query, so it fits the deal links of all offers.
    return QStringLiteral("127.0.0.1:%1/offer/deal_my_offer.htm").arg(m_server.serverPort());
}

// The hooks are dropped before the sockets are aborted, so nothing that follows from the aborts
// can call into an earlier test.
void FakeMarketplace::Reset(int offers, bool expiredPageHasForm)
{
    m_offers = offers;
    m_expiredPageHasForm = expiredPageHasForm;
    m_stuckOffer = 0;
    m_reposted.clear();
    m_firstParts.clear();
    m_requests.clear();
    m_onRequest = nullptr;
    m_hold = nullptr;
    for (const auto& waiting : std::as_const(m_waiting))
        if (waiting.first)
            waiting.first->abort();
    m_waiting.clear();
    for (const QPointer<QTcpSocket>& socket : std::as_const(m_held))
        if (socket)
            socket->abort();
    m_held.clear();
}

// Keeps the order of arrival and repeats: an offer opened twice is listed twice.
QList<int> FakeMarketplace::DealPagesOpened() const
{
    QList<int> offers;
    for (const Request& request : m_requests)
        if (request.IsDealPage())
            offers.append(request.offer);
    return offers;
}

// Gives "offer:part:body" texts. They are sorted because the parts may arrive in any order; the
// order is by text, so offer 10 comes before offer 2.
QStringList FakeMarketplace::Submissions() const
{
    QStringList submissions;
    for (const Request& request : m_requests)
        if (request.IsSubmission())
            submissions.append(QStringLiteral("%1:%2:%3")
                                   .arg(request.offer)
                                   .arg(request.part, QString::fromUtf8(request.body)));
    submissions.sort();
    return submissions;
}

void FakeMarketplace::Accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // A request may arrive in several pieces. The handler shares ownership of the buffer,
        // which thus outlives this loop.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            Read(socket, *buffer);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// Called after every piece and returns until the request is whole. With the header end at 100 and
// a content length of 12, it needs 100 + 4 + 12 = 116 bytes.
void FakeMarketplace::Read(QTcpSocket* socket, QByteArray& buffer)
{
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    qsizetype length = 0;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    if (buffer.size() < headerEnd + 4 + length)
        return;
    Request request;
    request.method = requestLine.value(0);
    request.target = QString::fromUtf8(requestLine.value(1));
    request.body = buffer.mid(headerEnd + 4, length);
    // Emptied so that a later piece does not make the same request count twice.
    buffer.clear();
    const QUrl url(request.target);
    const QUrlQuery query(url);
    // An id that is missing or not a number becomes 0, which is no listed offer, as they start at
    // 1.
    if (url.path() == QLatin1String("/offer/deal_my_offer.htm") ||
        url.path() == QLatin1String("/offer/repost.htm"))
        request.offer = query.queryItemValue(QStringLiteral("id")).toInt();
    if (url.path() == QLatin1String("/offer/repost.htm"))
        request.part = query.queryItemValue(QStringLiteral("part"));
    Handle(socket, request);
}

void FakeMarketplace::Handle(QTcpSocket* socket, const Request& request)
{
    // Recorded before the hook runs, so held requests are counted too.
    m_requests.append(request);
    // The hook can run code during which the socket is deleted; the guard then turns null.
    QPointer<QTcpSocket> guard(socket);
    if (m_onRequest)
        m_onRequest(request);
    if (!guard)
        return;
    if (m_hold && m_hold(request)) {
        m_held.append(guard);
        return;
    }
    Answer(socket, request);
}

void FakeMarketplace::Answer(QTcpSocket* socket, const Request& request)
{
    if (request.part == QLatin1String("first")) {
        // Must come before the waiting requests are answered again, or the second part would go
        // back to waiting.
        m_firstParts.insert(request.offer);
        Reply(socket, "200 OK", "<!DOCTYPE html><html><body>first part taken</body></html>");
        // The second part of this offer may have been waiting for it.
        const auto waiting = m_waiting;
        // Answer can change the list, so the loop works on a copy. If the second parts of offers 1
        // and 2 wait and the first part of 2 arrives, 2 is answered and 1 is put back.
        m_waiting.clear();
        for (const auto& [waitingSocket, waitingRequest] : waiting) {
            if (!waitingSocket)
                continue;
            if (waitingRequest.offer == request.offer)
                Answer(waitingSocket, waitingRequest);
            else
                m_waiting.append({waitingSocket, waitingRequest});
        }
        return;
    }
    if (request.part == QLatin1String("second")) {
        if (!m_firstParts.contains(request.offer)) {
            m_waiting.append({QPointer<QTcpSocket>(socket), request});
            return;
        }
        // The stuck offer gets the usual redirect but stays on the expired page. The value 0 after
        // Reset means none.
        if (request.offer != m_stuckOffer)
            m_reposted.insert(request.offer);
        // A 303 makes the browser load the expired page with GET, where the offer is now gone.
        Reply(socket, "303 See Other", {}, "Location: " + ExpiredOffersTarget.toUtf8() + "\r\n");
        return;
    }
    if (request.method == "GET" && request.target == ExpiredOffersTarget) {
        Reply(socket, "200 OK", ExpiredOffersPage());
        return;
    }
    if (request.IsDealPage()) {
        Reply(socket, "200 OK", DealPage(request.offer));
        return;
    }
    Reply(socket, "404 Not Found", "<!DOCTYPE html><html><body>not found</body></html>");
}

void FakeMarketplace::Reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& body,
                            const QByteArray& extraHeaders)
{
    // The blank line follows extraHeaders directly, so each extra header must bring its own line
    // end.
    socket->write("HTTP/1.1 " + status +
                  "\r\n"
                  "Content-Type: text/html; charset=utf-8\r\n"
                  "Cache-Control: no-store\r\n"
                  "Connection: close\r\n"
                  "Content-Length: " +
                  QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body);
    // Pending data is still sent before the connection closes.
    socket->disconnectFromHost();
}

QByteArray FakeMarketplace::ExpiredOffersPage() const
{
    QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>expired offers"
                      "</title></head><body>\n";
    if (m_expiredPageHasForm)
        page += "<form action=\"/offer/search.htm\"><input type=\"text\" name=\"q\">"
                "<input type=\"submit\" value=\"search\"></form>\n";
    // Links that do not count: another page, the deal page's path in other letters.
    page += "<a href=\"/offer/view.htm?id=0\">view</a>\n"
            "<a href=\"/OFFER/DEAL_MY_OFFER.HTM?id=0\">other letters</a>\n";
    // With three offers and the second reposted, links 1 and 3 remain.
    for (int offer = 1; offer <= m_offers; ++offer)
        if (!m_reposted.contains(offer))
            page += "<a href=\"/offer/deal_my_offer.htm?id=" + QByteArray::number(offer) +
                    "\">offer " + QByteArray::number(offer) + "</a>\n";
    return page + "</body></html>\n";
}

QByteArray FakeMarketplace::DealPage(int offer)
{
    const QByteArray id = QByteArray::number(offer);
    // The first form answers into the iframe, so the page stays open while the second form
    // navigates it away. The capital SUBMIT, the image and the button give the page submit
    // controls in several forms.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>offer " + id +
           "</title></head><body>\n"
           "<iframe name=\"answer\" src=\"about:blank\"></iframe>\n"
           "<form method=\"post\" target=\"answer\" action=\"/offer/repost.htm?id=" +
           id +
           "&part=first\">\n"
           "<input type=\"submit\" name=\"first\" value=\"repost\">\n"
           "</form>\n"
           "<form method=\"post\" action=\"/offer/repost.htm?id=" +
           id +
           "&part=second\">\n"
           "<input type=\"SUBMIT\" name=\"second\" value=\"repost\">\n"
           "<input type=\"image\" name=\"other\" alt=\"other\">\n"
           "<button type=\"submit\" name=\"button\" value=\"b\">button</button>\n"
           "</form>\n"
           "</body></html>\n";
}
