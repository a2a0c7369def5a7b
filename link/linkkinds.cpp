// The kinds of link and the addresses that name them: a new kind is a class of its own in link/
// and a line here.
#include "link/link.h"
#include "link/remoteaddress.h"
#include "link/remotelink.h"
#include "link/seriallink.h"

Link* Link::forAddress(const QString& path, QObject* parent) {
    Link* link = nullptr;
    if (isRemoteAddress(path))
        link = new RemoteLink(parent);
    else
        link = new SerialLink(parent);
    link->setPath(path);
    return link;
}
