/*
 * Hands a new descriptor on to QTcpServer only if the admission function, where set, agrees.
 */
#include "foundation/server/Listener.h"

namespace Server {

void Listener::incomingConnection(qintptr descriptor)
{
    if (!m_admits || m_admits(descriptor))
        QTcpServer::incomingConnection(descriptor);
}

} // namespace Server
