// XML documents and nodes for layout files, on libxml2. Parsing never touches the network,
// loads no DTD and expands no external entity.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace layout {

class XmlWezel {
public:
    XmlWezel() = default;
    explicit XmlWezel(_xmlNode* n) : n_(n) {}
    bool pusty() const { return n_ == nullptr; }

    QString getName() const;
    // Child elements only (no text or comment nodes), in document order.
    std::vector<XmlWezel> getChildList() const;
    // The attribute's value; an empty text when it is missing.
    QString getAtribute(const QString& nazwa) const;
    // The node's text content.
    QString getValue() const;
    // Children matching a path of tag names, each after a slash ("/szerokosc",
    // "/naglowek/pole"), in document order.
    std::vector<XmlWezel> select(const QString& sciezka) const;
    XmlWezel selectSingleNode(const QString& sciezka) const;

private:
    _xmlNode* n_ = nullptr;
};

class XmlDokument {
public:
    XmlDokument();
    ~XmlDokument();
    XmlDokument(const XmlDokument&) = delete;
    XmlDokument& operator=(const XmlDokument&) = delete;

    // False when the file cannot be read or is not well-formed; the document is then empty.
    bool Load(const QString& sciezka);
    bool LoadFromMemory(const QByteArray& dane);
    XmlWezel getRootElement() const;
    // "/name": the root element when it has that name.
    XmlWezel selectSingleNode(const QString& sciezka) const;

private:
    _xmlDoc* doc_ = nullptr;
};

} // namespace layout
