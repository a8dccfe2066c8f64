/*
 * Lets one process ask another to come forward over a local socket whose name is derived from the
 * data file's path. The asking side connects, sends one line and waits for one line back. The
 * listening side calls its raise function before it answers, so a correct answer means that call
 * has returned. Both sides get the name from socketPathFor(), so they meet only when their
 * absolute paths agree.
 */
#include "app/windowraiser.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

const QByteArray kRequest = QByteArrayLiteral("raise\n");
const QByteArray kAnswer = QByteArrayLiteral("raised\n");

// A socket in the user's own runtime folder, one per data file.
QString socketPathFor(const QString &dataFile)
{
    // Made absolute first, so a relative and a full path to one file give the same name.
    const QByteArray file = QFileInfo(dataFile).absoluteFilePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(file, QCryptographicHash::Sha1).toHex();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Unix allows only short socket paths; 20 hex digits take the same room however long the data
    // file's path is.
    return QDir(folder).filePath(
        QStringLiteral("ledgora-%1").arg(QString::fromLatin1(hash.left(20))));
}

} // namespace

CWindowRaiser::CWindowRaiser(std::function<void()> raise, QObject *parent)
    : QObject(parent), m_raise(std::move(raise)), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CWindowRaiser::answer);
}

void CWindowRaiser::listenFor(const QString &dataFile)
{
    // A QLocalServer that is already listening refuses another listen(), so the old name is given
    // up first.
    m_server->close();
    const QString name = socketPathFor(dataFile);
    // The data file's lock is ours: a socket left under this name by a program that ended is
    // nobody's.
    QLocalServer::removeServer(name);
    m_server->listen(name);
}

QString CWindowRaiser::serverName() const
{
    return m_server->fullServerName();
}

void CWindowRaiser::answer()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            // The request may arrive in pieces; nothing is consumed until the line is whole, and
            // the next readyRead looks again.
            if (!peer->canReadLine())
                return;
            if (peer->readLine() == kRequest) {
                m_raise();
                peer->write(kAnswer);
            }
            // One line ends the connection, and one that is not the request gets no answer.
            // Pending bytes are still written before the socket closes.
            peer->disconnectFromServer();
        });
    }
}

bool RaiseWindowOf(const QString &dataFile, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPathFor(dataFile));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kAnswer;
}
