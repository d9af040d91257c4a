/*
 * Measures a minimal form fill by running one JavaScript function in the view's page and turning
 * its JSON answer into a FloorTimes. The function makes three passes, find, read and write, with a
 * time mark between them, so the three spans join without gaps. On the C++ side the value prefix
 * goes in as JSON, and a local event loop turns the asynchronous reply into a plain return value.
 */
#include "FloorScript.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace PageFloor {

namespace {

// The script, called with the value prefix; answers its counts and times as JSON text.
constexpr char FloorSource[] = R"JS((function (prefix) {
  'use strict';
  const start = performance.now();
  const textKinds = new Set(['text', 'password', 'email', 'tel', 'url', 'search', 'number']);
  const found = document.querySelectorAll('input, textarea');
  const fields = [];
  for (let i = 0; i < found.length; ++i) {
    const element = found[i];
    if (element.localName === 'textarea' || textKinds.has(element.type))
      fields.push(element);
  }
  const foundAt = performance.now();
  const shown = new Uint8Array(fields.length);
  for (let i = 0; i < fields.length; ++i) {
    const rect = fields[i].getBoundingClientRect();
    const style = getComputedStyle(fields[i]);
    shown[i] = rect.width > 0 && rect.height > 0 && style.visibility === 'visible' &&
               style.opacity !== '0' ? 1 : 0;
  }
  const readAt = performance.now();
  const inputValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  const areaValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;
  let written = 0;
  for (let i = 0; i < fields.length; ++i) {
    if (!shown[i])
      continue;
    const element = fields[i];
    (element.localName === 'textarea' ? areaValue : inputValue).call(element, prefix + i);
    element.dispatchEvent(new Event('input', { bubbles: true }));
    element.dispatchEvent(new Event('change', { bubbles: true }));
    ++written;
  }
  const end = performance.now();
  return JSON.stringify({ fields: fields.length, written: written, find: foundAt - start,
                          read: readAt - foundAt, write: end - readAt });
}))JS";

} // namespace

std::optional<FloorTimes> RunFloorScript(morvane::page::PageEngine& engine,
                                         const QString& valuePrefix, int timeoutMs)
{
    auto* view = qobject_cast<QWebEngineView*>(engine.View());
    if (view == nullptr)
        return std::nullopt;
    // JSON quoting keeps quotes, backslashes and line breaks in the prefix from ending the string
    // literal early. The prefix is wrapped in an array because QJsonDocument holds only an array
    // or object at its top level: the prefix v becomes ["v"], and the [0] in the call takes it out
    // again.
    const QString argument =
        QString::fromUtf8(QJsonDocument(QJsonArray{valuePrefix}).toJson(QJsonDocument::Compact));
    // The two-argument arg() fills both places in one pass, so a percent sign and digit inside the
    // prefix stay as they are.
    const QString script =
        QStringLiteral("%1(%2[0])").arg(QString::fromUtf8(FloorSource), argument);

    // Stays unset until the callback runs, which keeps an empty reply apart from no reply.
    std::optional<QString> answer;
    qint64 answeredAt = 0;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                [&](const QVariant& value) {
                                    answeredAt = clock.nsecsElapsed();
                                    answer = value.toString();
                                    loop.quit();
                                });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A quit() before exec() has no effect, so entering the loop with the answer already here
    // would wait out the whole timeout.
    if (!answer)
        loop.exec();
    if (!answer)
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(answer->toUtf8()).object();
    // A reply that is not a JSON object, such as the empty text left when the script throws,
    // parses to an empty object and ends here.
    if (object.isEmpty())
        return std::nullopt;
    FloorTimes times;
    times.fields = object.value(QStringLiteral("fields")).toInt();
    // Hidden fields still use up a number: with three fields and the second hidden, the values end
    // in 0 and 2, and written is 2.
    times.written = object.value(QStringLiteral("written")).toInt();
    times.findMs = object.value(QStringLiteral("find")).toDouble();
    times.readMs = object.value(QStringLiteral("read")).toDouble();
    times.writeMs = object.value(QStringLiteral("write")).toDouble();
    // Nanoseconds to milliseconds: 2500000 gives 2.5. The clock stopped in the callback, so
    // parsing the reply is not counted.
    times.roundTripMs = static_cast<double>(answeredAt) / 1e6;
    return times;
}

} // namespace PageFloor
