// Walks every form of the page's own document (frames are not visited) and lists its
// fillable elements as [form index, element index, name]. A failure while one element is
// examined ends the walk quietly; a failure while a form is fetched or counted is reported.
// The document is marked with a token that a later fill checks: the mark is an expando of this
// script world, which the page's own scripts can neither see nor set, kept on the document and on
// its root element, so that a document written anew in place of this one (which keeps the
// document object but not its root) loses it. Another scan of the same document keeps the token.
(function () {
    const fillableTypes = new Set(['text', 'password', 'textarea', 'email', 'tel', 'url',
                                   'search', 'number']);
    // Named controls can shadow properties of documents and forms ("forms", "elements"),
    // so the native getters are called directly.
    const formsOf = Object.getOwnPropertyDescriptor(Document.prototype, 'forms').get;
    const elementsOf = Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, 'elements').get;
    const rootOf = Object.getOwnPropertyDescriptor(Document.prototype, 'documentElement').get;
    const formsByName = Document.prototype.getElementsByTagNameNS;
    const html = 'http://www.w3.org/1999/xhtml';
    // A symbol: no element of the page can be named after it.
    const tokenKey = Symbol.for('morvane.documentToken');

    function DocumentToken() {
        const root = rootOf.call(document);
        let token = document[tokenKey];
        if (typeof token !== 'string' || !root || root[tokenKey] !== token) {
            const words = crypto.getRandomValues(new Uint32Array(4));
            token = Array.from(words, word => word.toString(16).padStart(8, '0')).join('');
            document[tokenKey] = token;
        }
        if (root)
            root[tokenKey] = token;
        return token;
    }

    const result = {
        formTagCount: formsByName.call(document, html, 'form').length,
        formCount: 0,
        formsStarted: 0,
        fields: [],
        formFailed: false,
        formFailure: '',
        elementFailed: false,
        documentToken: DocumentToken(),
    };
    if (result.formTagCount === 0)
        return result;

    const forms = formsOf.call(document);
    const formCount = forms.length;
    result.formCount = formCount;
    for (let f = 0; f < formCount; ++f) {
        result.formsStarted = f + 1;
        let elements;
        let elementCount;
        try {
            elements = elementsOf.call(forms[f]);
            elementCount = elements.length;
            if (typeof elementCount !== 'number')
                throw new TypeError('form ' + f + ' has no element count');
        } catch (e) {
            result.formFailed = true;
            result.formFailure = String(e && e.message ? e.message : e);
            return result;
        }
        for (let e = 0; e < elementCount; ++e) {
            try {
                const element = elements[e];
                const type = element.type;
                if (typeof type !== 'string')
                    throw new TypeError('element ' + e + ' has no type');
                if (!fillableTypes.has(type))
                    continue;
                const name = element.name;
                result.fields.push([f, e, name === undefined || name === null ? '' : String(name)]);
            } catch (ignored) {
                result.elementFailed = true;
                return result;
            }
        }
    }
    return result;
})
