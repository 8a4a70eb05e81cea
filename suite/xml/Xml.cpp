/*
 * Wraps libxml2 documents behind Element handles (raw node pointers) and Document owners. The
 * first Document, parse, copyOf or useCatalog call runs ensureInit, which installs a process-wide
 * entity loader: it resolves each URL through the catalog held in LoaderState, loads only local
 * targets and records the rest. Elements are built with literal "prefix:local" names, and bindTree
 * turns them into real namespace bindings before save, validate or copyOf. Compiled schemas are
 * cached by absolute path and modification time, and the cache is emptied whenever useCatalog
 * loads another catalog.
 */
#include "suite/xml/Xml.h"

#include <QFileInfo>
#include <QDateTime>
#include <QSaveFile>
#include <QFile>

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <libxml/xmlerror.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace suite::xml {

namespace {

// A null libxml2 string gives a null QString, so lookups that found nothing (a missing attribute,
// no content) read as empty.
QString tekstZXml(const xmlChar* s) {
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

// Returns a view without copying: the QByteArray must outlive the libxml2 call, which a temporary
// in the same full expression does.
const xmlChar* bx(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}

// Only the characters XML 1.0 allows stay; anything else could not be read back.
QByteArray xmlText(const QString& s) {
    QString out;
    out.reserve(s.size());
    // Works on code points rather than UTF-16 units, so a valid surrogate pair is one character in
    // 0x10000–0x10FFFF and is kept, while a lone surrogate (0xD800–0xDFFF) is dropped.
    const QList<uint> ucs = s.toUcs4();
    bool clean = true;
    for (uint c : ucs) {
        const bool ok = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                        (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (!ok) clean = false;
    }
    // The first pass only checks, so the usual clean text is converted without a copy; for "A",
    // U+0001, "B" the second pass keeps 0x41 and 0x42 and gives "AB".
    if (clean) return s.toUtf8();
    for (uint c : ucs) {
        const bool ok = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                        (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (ok) out.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
    }
    return out.toUtf8();
}

QByteArray checkedName(const QString& qname) {
    const QByteArray n = qname.toUtf8();
    // A nonzero result from xmlValidateQName means the name is not a valid qualified name; for
    // example "1abc" throws here before any node is created or changed.
    if (n.isEmpty() || xmlValidateQName(bx(n), 0) != 0)
        throw std::invalid_argument("not an XML name: " + n.toStdString());
    return n;
}

// --- offline loading of external resources -------------------------------------------

struct LoaderState {
    // Owned here and freed only when useCatalog replaces it.
    xmlCatalogPtr catalog = nullptr;
    QString catalogPath;
    // Grows until resetRefusedUrls; the same URL refused twice appears twice.
    QStringList refused;
    bool installed = false;
};

// Kept for the whole run (never destroyed), like libxml2's own global state.
LoaderState& loaderState() {
    // Allocated and never deleted, so the state is not torn down during static destruction.
    static LoaderState* s = new LoaderState;
    return *s;
}

bool isLocal(const QByteArray& url) {
    const int colon = url.indexOf(':');
    const int slash = url.indexOf('/');
    if (colon < 0 || (slash >= 0 && slash < colon)) return true; // a path
    if (colon == 1) return true;                                   // a drive letter
    return url.startsWith("file:");
}

xmlParserInputPtr offlineLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    LoaderState& st = loaderState();
    QByteArray target = url ? QByteArray(url) : QByteArray();
    // The catalog is tried by URI first, then by public id and system id; a match replaces the
    // target, so a published schema URL can turn into a local file.
    if (st.catalog) {
        xmlChar* r = nullptr;
        if (url) r = xmlACatalogResolveURI(st.catalog, reinterpret_cast<const xmlChar*>(url));
        if (!r) r = xmlACatalogResolve(st.catalog, reinterpret_cast<const xmlChar*>(id),
                                       reinterpret_cast<const xmlChar*>(url));
        if (r) {
            target = QByteArray(reinterpret_cast<const char*>(r));
            xmlFree(r);
        }
    }
    if (target.isEmpty() || !isLocal(target)) {
        // Records the URL, or the public id when no URL was given; returning null makes libxml2
        // fail that load instead of reaching the network.
        st.refused << QString::fromUtf8(target.isEmpty() ? QByteArray(id ? id : "") : target);
        return nullptr;
    }
    return xmlNewInputFromFile(ctxt, target.constData());
}

void ensureInit() {
    LoaderState& st = loaderState();
    if (st.installed) return;
    xmlInitParser();
    // Only our catalog: the system's catalogs and any catalog named in a document are ignored.
    xmlCatalogSetDefaults(XML_CATA_ALLOW_NONE);
    // The loader is global, so the includes and imports of schemas compiled in compiledSchema also
    // go through it.
    xmlSetExternalEntityLoader(offlineLoader);
    st.installed = true;
}

void collectError(void* userData, xmlErrorPtr err) {
    if (!userData || !err) return;
    auto* list = static_cast<QStringList*>(userData);
    QString m = QString::fromUtf8(err->message ? err->message : "").trimmed();
    // With a line number the message reads like "12: message".
    if (err->line > 0) m = QStringLiteral("%1: %2").arg(err->line).arg(m);
    *list << m;
}

// Installed after parsing so that no later error is appended to parse's local list once it has
// gone out of scope.
void ignoreError(void*, xmlErrorPtr) {}

struct CompiledSchema {
    QDateTime modified;
    xmlSchemaPtr schema = nullptr;
};

std::map<QString, CompiledSchema>& schemaCache() {
    static auto* cache = new std::map<QString, CompiledSchema>;
    return *cache;
}

xmlSchemaPtr compiledSchema(const QString& path, QStringList* errors) {
    const QFileInfo fi(path);
    const QString key = fi.absoluteFilePath();
    auto& cache = schemaCache();
    auto it = cache.find(key);
    // A hit needs an unchanged modification time; a changed file frees the old schema and compiles
    // again.
    if (it != cache.end() && it->second.modified == fi.lastModified()) return it->second.schema;
    if (it != cache.end()) {
        xmlSchemaFree(it->second.schema);
        cache.erase(it);
    }
    QStringList local;
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(QFile::encodeName(key).constData());
    if (!pc) return nullptr;
    // Messages go to the caller's list, or to a local list that is discarded.
    xmlSchemaSetParserStructuredErrors(pc, collectError, errors ? errors : &local);
    xmlSchemaPtr s = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    // A failed compile leaves no cache entry, so the next call tries again.
    if (!s) return nullptr;
    cache[key] = CompiledSchema{fi.lastModified(), s};
    return s;
}

bool hasDoctype(const QByteArray& bytes) {
    // A plain byte search: the sequence anywhere in the document, even inside a comment, makes
    // parse refuse it.
    return bytes.contains("<!DOCTYPE");
}

// Binds the names of one element and its descendants.
bool bindTree(xmlNodePtr n, QString* error) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        const QByteArray name(reinterpret_cast<const char*>(n->name));
        const int colon = name.indexOf(':');
        if (colon >= 0) {
            const QByteArray prefix = name.left(colon);
            xmlNsPtr ns = xmlSearchNs(n->doc, n, bx(prefix));
            if (!ns) {
                if (error) *error = QStringLiteral("nieznany przedrostek przestrzeni nazw: ") + QString::fromUtf8(name);
                return false;
            }
            const QByteArray local = name.mid(colon + 1);
            xmlNodeSetName(n, bx(local));
            xmlSetNs(n, ns);
        } else if (!n->ns) {
            // An unprefixed element still without a namespace takes the default namespace in
            // scope, if one is declared.
            if (xmlNsPtr def = xmlSearchNs(n->doc, n, nullptr)) xmlSetNs(n, def);
        }
        if (!bindTree(n->children, error)) return false;
    }
    return true;
}

} // namespace

// --- Element ---------------------------------------------------------------------------

Element Element::addChild(const QString& qname) {
    if (!node_) return {};
    // The new element has no namespace yet; its prefix stays part of the name until bindTree runs.
    xmlNodePtr c = xmlNewDocNode(node_->doc, nullptr, bx(checkedName(qname)), nullptr);
    return Element(xmlAddChild(node_, c));
}

Element Element::addChild(const QString& qname, const QString& text) {
    Element e = addChild(qname);
    // Both an empty text and one made only of disallowed characters leave the element without a
    // text node.
    if (e.node_ && !text.isEmpty()) {
        const QByteArray t = xmlText(text);
        if (!t.isEmpty()) xmlAddChild(e.node_, xmlNewDocTextLen(node_->doc, bx(t), int(t.size())));
    }
    return e;
}

Element& Element::setAttribute(const QString& name, const QString& value) {
    if (!node_) return *this;
    const QByteArray v = xmlText(value);
    if (name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"))) {
        // "xmlns" has 5 characters, so it declares the default namespace (null prefix);
        // "xmlns:etd" yields the prefix "etd".
        const QByteArray prefix = name.size() > 6 ? checkedName(name.mid(6)) : QByteArray();
        const xmlChar* p = prefix.isEmpty() ? nullptr : bx(prefix);
        for (xmlNsPtr ns = node_->nsDef; ns; ns = ns->next) {
            // A repeated declaration of the same prefix rewrites its URI in place rather than
            // adding a second one.
            if (xmlStrEqual(ns->prefix, p)) {
                xmlFree(const_cast<xmlChar*>(ns->href));
                ns->href = xmlStrdup(bx(v));
                return *this;
            }
        }
        xmlNewNs(node_, bx(v), p);
        return *this;
    }
    // xmlSetProp replaces the value of an existing attribute where it stands, which keeps the
    // position of the first call.
    xmlSetProp(node_, bx(checkedName(name)), bx(v));
    return *this;
}

Element& Element::setPrefix(const QString& prefix) {
    if (!node_ || prefix.isEmpty()) return *this;
    const QByteArray p = checkedName(prefix);
    // Any existing prefix is stripped and the namespace dropped; "p:local" is written as a literal
    // name for bindTree to bind on save.
    auto apply = [&p](xmlNodePtr n) {
        QByteArray name(reinterpret_cast<const char*>(n->name));
        const int colon = name.indexOf(':');
        if (colon >= 0) name = name.mid(colon + 1);
        xmlSetNs(n, nullptr);
        xmlNodeSetName(n, bx(p + ':' + name));
    };
    apply(node_);
    // Descendants that carry no prefix of their own go with the element.
    std::function<void(xmlNodePtr)> walk = [&](xmlNodePtr n) {
        for (; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            // An element counts as having its own prefix if it is bound to a prefixed namespace or
            // still carries a colon in its name; it keeps it, but its children are still walked.
            const bool own = (n->ns && n->ns->prefix) || xmlStrchr(n->name, ':');
            if (!own) apply(n);
            walk(n->children);
        }
    };
    walk(node_->children);
    return *this;
}

QString Element::name() const {
    if (!node_ || !node_->name) return {};
    // After binding, the prefix lives in the namespace; before, it is part of the name. Both give
    // "etd:NIP".
    if (node_->ns && node_->ns->prefix) return tekstZXml(node_->ns->prefix) + u':' + tekstZXml(node_->name);
    return tekstZXml(node_->name);
}

QString Element::localName() const {
    const QString n = name();
    const int colon = n.indexOf(u':');
    return colon >= 0 ? n.mid(colon + 1) : n;
}

QString Element::namespaceUri() const {
    return node_ && node_->ns ? tekstZXml(node_->ns->href) : QString();
}

QString Element::text() const {
    if (!node_) return {};
    // Joins the text of all descendants, not only direct text children.
    xmlChar* c = xmlNodeGetContent(node_);
    const QString s = tekstZXml(c);
    xmlFree(c);
    return s;
}

QString Element::attribute(const QString& name) const {
    if (!node_) return {};
    // Looks only at attributes without a namespace; a missing one gives a null QString.
    xmlChar* v = xmlGetNoNsProp(node_, bx(name.toUtf8()));
    const QString s = tekstZXml(v);
    xmlFree(v);
    return s;
}

bool Element::hasAttribute(const QString& name) const {
    return node_ && xmlHasNsProp(node_, bx(name.toUtf8()), nullptr) != nullptr;
}

QList<QPair<QString, QString>> Element::attributes() const {
    QList<QPair<QString, QString>> out;
    if (!node_ || node_->type != XML_ELEMENT_NODE) return out;
    for (xmlAttrPtr a = node_->properties; a; a = a->next) {
        // An attribute's value is stored as child nodes; this joins them into one string.
        xmlChar* v = xmlNodeListGetString(node_->doc, a->children, 1);
        out.append({tekstZXml(a->name), tekstZXml(v)});
        xmlFree(v);
    }
    return out;
}

QList<Element> Element::children() const {
    QList<Element> out;
    if (!node_) return out;
    for (xmlNodePtr c = node_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) out.append(Element(c));
    return out;
}

Element Element::firstChild(const QString& localName) const {
    // Compares local names only, so the namespace is ignored and the first match in document order
    // wins.
    for (const Element& c : children())
        if (c.localName() == localName) return c;
    return {};
}

Element Element::parent() const {
    // The document element's parent is the document node, which is not an element, so it gives a
    // null handle.
    if (!node_ || !node_->parent || node_->parent->type != XML_ELEMENT_NODE) return {};
    return Element(node_->parent);
}

// --- Document --------------------------------------------------------------------------

Document::Document() {
    ensureInit();
    doc_ = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
}

Document::~Document() {
    if (doc_) xmlFreeDoc(doc_);
}

std::unique_ptr<Document> Document::parse(const QByteArray& bytes, QString* error) {
    ensureInit();
    // Checked before parsing and again through intSubset and extSubset after it.
    if (hasDoctype(bytes)) {
        if (error) *error = QStringLiteral("dokument zawiera deklarację typu dokumentu");
        return nullptr;
    }
    QStringList errors;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) return nullptr;
    // The handler is process-wide while parsing and is replaced at once afterwards.
    xmlSetStructuredErrorFunc(&errors, collectError);
    // No network, no DTD, no entity substitution, no XInclude: the defaults of these stay off.
    xmlDocPtr d = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), "dokument.xml", nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlSetStructuredErrorFunc(nullptr, ignoreError);
    xmlFreeParserCtxt(ctxt);
    // A parse that succeeds but has no root element is refused as well.
    if (d && (d->intSubset || d->extSubset || !xmlDocGetRootElement(d))) {
        xmlFreeDoc(d);
        d = nullptr;
        errors << QStringLiteral("dokument bez elementu głównego lub z deklaracją typu dokumentu");
    }
    if (!d) {
        if (error) *error = errors.isEmpty() ? QStringLiteral("nieprawidłowy dokument XML") : errors.first();
        return nullptr;
    }
    return std::unique_ptr<Document>(new Document(d));
}

std::unique_ptr<Document> Document::parseFile(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("nie można odczytać pliku ") + path;
        return nullptr;
    }
    return parse(f.readAll(), error);
}

std::unique_ptr<Document> Document::copyOf(const Element& e, QString* error) {
    ensureInit();
    if (!e.node_ || e.node_->type != XML_ELEMENT_NODE) return nullptr;
    // Bound first: the copy then carries the declarations of every namespace it uses.
    if (!bindTree(e.node_->doc->children, error)) return nullptr;
    auto d = std::make_unique<Document>();
    // The third argument 1 asks for a deep copy; xmlReconciliateNs then adds declarations on the
    // copy for namespaces that were declared on ancestors left behind.
    xmlNodePtr c = xmlDocCopyNode(e.node_, d->doc_, 1);
    if (!c) return nullptr;
    xmlDocSetRootElement(d->doc_, c);
    xmlReconciliateNs(d->doc_, c);
    return d;
}

Element Document::rootNode() {
    // The document node is cast to a node, so xmlAddChild on this handle makes the document
    // element.
    return Element(reinterpret_cast<xmlNodePtr>(doc_));
}

Element Document::documentElement() const {
    return Element(xmlDocGetRootElement(doc_));
}

bool Document::bindNamespaces(QString* error) {
    return bindTree(doc_->children, error);
}

QByteArray Document::save(QString* error) {
    if (!xmlDocGetRootElement(doc_)) {
        if (error) *error = QStringLiteral("pusty dokument");
        return {};
    }
    // Binding changes names in place, so the handles stay valid but name() then reads from the
    // bound namespace.
    if (!bindNamespaces(error)) return {};
    xmlChar* buf = nullptr;
    int len = 0;
    xmlDocDumpFormatMemoryEnc(doc_, &buf, &len, "UTF-8", 1);
    QByteArray out(reinterpret_cast<const char*>(buf), len);
    xmlFree(buf);
    return out;
}

bool Document::saveToFile(const QString& path, QString* error) {
    const QByteArray bytes = save(error);
    // save returns empty bytes only on failure and has already set the error.
    if (bytes.isEmpty()) return false;
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so the target
    // file is left as it was on any failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

bool Document::validate(const QString& schemaPath, QStringList* errors) {
    QString bindError;
    if (!bindNamespaces(&bindError)) {
        if (errors) *errors << bindError;
        return false;
    }
    xmlSchemaPtr schema = compiledSchema(schemaPath, errors);
    if (!schema) {
        if (errors) *errors << QStringLiteral("nie można odczytać schematu ") + schemaPath;
        return false;
    }
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
    QStringList local;
    xmlSchemaSetValidStructuredErrors(vc, collectError, errors ? errors : &local);
    const int r = xmlSchemaValidateDoc(vc, doc_);
    xmlSchemaFreeValidCtxt(vc);
    // xmlSchemaValidateDoc gives 0 for a valid document, a positive count for invalid ones and a
    // negative value for an internal error; only 0 passes.
    return r == 0;
}

// --- catalog -----------------------------------------------------------------------------

bool useCatalog(const QString& catalogPath) {
    ensureInit();
    LoaderState& st = loaderState();
    // The same catalog again keeps the compiled schemas.
    if (st.catalog && st.catalogPath == catalogPath) return true;
    xmlCatalogPtr c = xmlLoadACatalog(QFile::encodeName(catalogPath).constData());
    // If the new catalog cannot be loaded, the previous catalog stays in use.
    if (!c) return false;
    if (st.catalog) xmlFreeCatalog(st.catalog);
    st.catalog = c;
    st.catalogPath = catalogPath;
    // Includes may now resolve to other files, so schemas compiled under the old catalog are
    // dropped.
    clearSchemaCache();
    return true;
}

QStringList refusedUrls() {
    return loaderState().refused;
}

void resetRefusedUrls() {
    loaderState().refused.clear();
}

void clearSchemaCache() {
    // Frees every compiled schema before clearing the map, which empties it.
    for (auto& [k, v] : schemaCache())
        xmlSchemaFree(v.schema);
    schemaCache().clear();
}

} // namespace suite::xml
