/*
 * Wraps libxml2 so layout files can be read as a tree of elements: XmlDokument parses a file or a
 * byte buffer and owns the resulting libxml2 document, and XmlWezel is a non-owning handle to one
 * of its nodes. Nodes are found from the root by slash-separated tag paths, each step taking every
 * matching child element of the nodes found so far. Every XmlWezel points into the document that
 * produced it, so it must not be used after that document is reloaded or destroyed. A null handle
 * answers every query with an empty text, an empty list or another null handle.
 */
#include "layout/Xml.h"

#include <QFile>
#include <climits>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace layout {

namespace {

// A null libxml2 string becomes a null QString; otherwise the bytes are read as UTF-8, libxml2's
// internal encoding.
QString zXmlChar(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

bool czyElement(const xmlNode* n, const QByteArray& nazwa) {
    // Compares the element's tag bytes with the UTF-8 name; text, comment and other node kinds
    // never match.
    return n->type == XML_ELEMENT_NODE && nazwa == reinterpret_cast<const char*>(n->name);
}

// No network, no DTD loading or defaulting, no entity substitution; libxml2's own limits on
// depth and entity amplification stay in force (no XML_PARSE_HUGE).
constexpr int kOpcjeParsera = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

} // namespace

QString XmlWezel::getName() const { return n_ ? zXmlChar(n_->name) : QString(); }

std::vector<XmlWezel> XmlWezel::getChildList() const {
    std::vector<XmlWezel> out;
    if (!n_) return out;
    // Walks the sibling chain of direct children only, so grandchildren are not included.
    for (xmlNode* c = n_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) out.emplace_back(c);
    return out;
}

QString XmlWezel::getAtribute(const QString& nazwa) const {
    if (!n_ || n_->type != XML_ELEMENT_NODE) return QString();
    const QByteArray n = nazwa.toUtf8();
    // Matches only an attribute without a namespace; libxml2 returns a copy that the caller must
    // release, hence the xmlFree after conversion.
    xmlChar* v = xmlGetNoNsProp(n_, reinterpret_cast<const xmlChar*>(n.constData()));
    QString s = zXmlChar(v);
    xmlFree(v);
    return s;
}

QString XmlWezel::getValue() const {
    if (!n_) return QString();
    // For an element this is the concatenated text of all descendant text nodes, so
    // "<a>x<b>y</b></a>" gives "xy"; the returned buffer belongs to the caller and is freed below.
    xmlChar* v = xmlNodeGetContent(n_);
    QString s = zXmlChar(v);
    xmlFree(v);
    return s;
}

// Each step replaces the current set with every matching child of every node in it: from N, "/a/b"
// yields the b children of all a children of N. A path with no steps, such as "" or "/", gives an
// empty list rather than the node itself.
std::vector<XmlWezel> XmlWezel::select(const QString& sciezka) const {
    std::vector<XmlWezel> biezace{*this};
    // Checked before any step dereferences n_ of the starting node.
    if (!n_) return {};
    const QStringList kroki = sciezka.split(u'/', Qt::SkipEmptyParts);
    if (kroki.isEmpty()) return {};
    for (const QString& krok : kroki) {
        const QByteArray nazwa = krok.toUtf8();
        std::vector<XmlWezel> nastepne;
        for (const XmlWezel& w : biezace)
            for (xmlNode* c = w.n_->children; c; c = c->next)
                if (czyElement(c, nazwa)) nastepne.emplace_back(c);
        biezace = std::move(nastepne);
    }
    return biezace;
}

XmlWezel XmlWezel::selectSingleNode(const QString& sciezka) const {
    std::vector<XmlWezel> w = select(sciezka);
    // The first match in document order, or a null handle when nothing matches.
    return w.empty() ? XmlWezel() : w.front();
}

XmlDokument::XmlDokument() = default;

XmlDokument::~XmlDokument() {
    if (doc_) xmlFreeDoc(doc_);
}

bool XmlDokument::Load(const QString& sciezka) {
    QFile f(sciezka);
    // An unreadable file also discards any document loaded before, so the object is left empty,
    // just as after a failed parse.
    if (!f.open(QIODevice::ReadOnly)) {
        if (doc_) xmlFreeDoc(doc_);
        doc_ = nullptr;
        return false;
    }
    return LoadFromMemory(f.readAll());
}

bool XmlDokument::LoadFromMemory(const QByteArray& dane) {
    // The previous document is freed before parsing, so handles taken from it are invalid from
    // here on, whether or not the new data parses.
    if (doc_) xmlFreeDoc(doc_);
    doc_ = nullptr;
    // xmlReadMemory takes an int length; larger buffers are refused with the document left empty.
    if (dane.size() > qsizetype(INT_MAX)) return false;
    doc_ = xmlReadMemory(dane.constData(), int(dane.size()), nullptr, nullptr, kOpcjeParsera);
    // A layout file has no use for a document type declaration; refusing it keeps entity
    // definitions (and their expansion on reading a node's text) out altogether.
    if (doc_ && (doc_->intSubset || doc_->extSubset)) {
        xmlFreeDoc(doc_);
        doc_ = nullptr;
    }
    return doc_ != nullptr;
}

XmlWezel XmlDokument::getRootElement() const { return XmlWezel(doc_ ? xmlDocGetRootElement(doc_) : nullptr); }

XmlWezel XmlDokument::selectSingleNode(const QString& sciezka) const {
    XmlWezel korzen = getRootElement();
    // The first step must name the root itself: for "/layout/naglowek" the root must be called
    // layout, and naglowek is then looked up among its children.
    if (korzen.pusty()) return {};
    const QStringList kroki = sciezka.split(u'/', Qt::SkipEmptyParts);
    if (kroki.isEmpty() || korzen.getName() != kroki.front()) return {};
    if (kroki.size() == 1) return korzen;
    // The remaining steps are rejoined and resolved relative to the root, returning their first
    // match.
    return korzen.selectSingleNode(QStringList(kroki.mid(1)).join(u'/'));
}

} // namespace layout
