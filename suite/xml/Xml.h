// XML documents over libxml2, as the e-declarations write, save, read back and validate them.
//
// Elements are created with qualified names ("etd:NIP") before their namespaces are declared;
// namespace declarations are real namespace nodes ("xmlns", "xmlns:etd" set as attributes
// become them), and every prefix is bound to its declaration before a document is saved or
// validated: a prefix without a declaration in scope fails the save or the validation.
//
// Texts are always stored as text: whatever a user typed is escaped on output and can never
// change the document's structure; characters XML 1.0 does not allow are dropped.
//
// Reading never touches the network, loads no DTD and expands no entity: a document with a
// document type declaration is refused. External resources (the schemas' includes and
// imports) are loaded only from local files, published URLs through the XML catalog given to
// useCatalog; any other URL is refused and counted.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

struct _xmlDoc;
struct _xmlNode;

namespace suite::xml {

class Document;

// A handle on one element (or the document's root node) of a Document; cheap to copy, valid
// while its document lives. A null handle answers every question with "nothing".
class Element {
  public:
    Element() = default;

    bool isNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }

    // Creates an element with the qualified name and, when given, a text (an empty text gives
    // an empty element) and appends it as the last child; returns the new element.
    Element addChild(const QString& qname);
    Element addChild(const QString& qname, const QString& text);
    // Sets an attribute; "xmlns" and "xmlns:p" declare namespaces on this element instead.
    // Attributes keep the order of the first call for each name.
    Element& setAttribute(const QString& name, const QString& value);
    // Writes this element, and every descendant without a prefix of its own, with the prefix.
    Element& setPrefix(const QString& prefix);

    // Reading: the name as written (with its prefix), the local name, the namespace URI once
    // bound, the text content, an attribute, the child elements in document order.
    QString name() const;
    QString localName() const;
    QString namespaceUri() const;
    QString text() const;
    QString attribute(const QString& name) const;
    bool hasAttribute(const QString& name) const;
    // Attributes as (name, value) pairs in document order (namespace declarations excluded).
    QList<QPair<QString, QString>> attributes() const;
    QList<Element> children() const;
    Element firstChild(const QString& localName) const;
    Element parent() const;

    friend bool operator==(const Element& a, const Element& b) { return a.node_ == b.node_; }

  private:
    friend class Document;
    explicit Element(_xmlNode* n) : node_(n) {}
    _xmlNode* node_ = nullptr;
};

class Document {
  public:
    // A new, empty document (no root element yet).
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Parses a document from bytes, safely (see above); null with the reason when it cannot.
    static std::unique_ptr<Document> parse(const QByteArray& bytes, QString* error = nullptr);
    static std::unique_ptr<Document> parseFile(const QString& path, QString* error = nullptr);
    // A document of its own holding a copy of `e` and its descendants, the namespaces they use
    // declared on the copy; null for a null handle or a name whose prefix has no declaration.
    static std::unique_ptr<Document> copyOf(const Element& e, QString* error = nullptr);

    // The root node: appending to it makes the document element.
    Element rootNode();
    // The document element, or a null handle.
    Element documentElement() const;

    // Binds every prefix to the declaration in scope; false (with the first unbound name)
    // when one has none. Saving and validating do this first.
    bool bindNamespaces(QString* error = nullptr);
    // The document as UTF-8 text with an XML declaration, indented; empty on failure.
    QByteArray save(QString* error = nullptr);
    // Writes it to a file atomically; false (and no file changed) on failure.
    bool saveToFile(const QString& path, QString* error = nullptr);
    // Validates against an XSD file (compiled schemas are kept per file and modification time).
    // The validator's messages go to `errors`.
    bool validate(const QString& schemaPath, QStringList* errors = nullptr);

  private:
    explicit Document(_xmlDoc* d) : doc_(d) {}
    _xmlDoc* doc_ = nullptr;
};

// Makes the published URLs resolve through the catalog file; returns false when the catalog
// cannot be read. May be called again with another catalog.
bool useCatalog(const QString& catalogPath);
// URLs refused since the last reset because they would have needed the network.
QStringList refusedUrls();
void resetRefusedUrls();
// Forgets the compiled schemas (for tests that change a schema file in place).
void clearSchemaCache();

} // namespace suite::xml
