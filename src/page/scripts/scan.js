// Walks every form of the page's own document (frames are not visited) and lists its
// fillable elements as { form, element, name, id, type, autocomplete, label, visible } (form and
// element are the indices).
// A failure while one element is examined ends the walk quietly; a failure while a form is
// fetched or counted is reported.
// The document is marked with a token that a later fill checks: the mark is an expando of this
// script world, which the page's own scripts can neither see nor set, kept on the document and on
// its root element, so that a document written anew in place of this one (which keeps the
// document object but not its root) loses it. Another scan of the same document keeps the token.
//
// Every field costs a bounded amount of work however big the page: the labels that name a field
// by its id are gathered once, what the ancestors of fields tell is kept for each ancestor, and
// the text read for a label stops after a bounded number of nodes. Asking the engine for each
// field's size and style still costs some microseconds a field, so the facts are looked at only
// until request.deadline (milliseconds since the epoch) or request.budget milliseconds after the
// start, whichever comes first: later fields are listed without a label and as not visible (not
// known to be), so that the answer comes back in time on pages of a hundred thousand fields and
// no fill writes unasked into a field that was not looked at.
(function (request) {
    const fillableTypes = new Set(['text', 'password', 'textarea', 'email', 'tel', 'url',
                                   'search', 'number', 'select-one']);
    // Named controls can shadow properties of documents and forms ("forms", "elements",
    // "getElementById"), so the native getters and methods are called directly.
    const formsOf = Object.getOwnPropertyDescriptor(Document.prototype, 'forms').get;
    const elementsOf = Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, 'elements').get;
    const rootOf = Object.getOwnPropertyDescriptor(Document.prototype, 'documentElement').get;
    const formsByName = Document.prototype.getElementsByTagNameNS;
    const elementById = Document.prototype.getElementById;
    const attributeOf = Element.prototype.getAttribute;
    const hasAttribute = Element.prototype.hasAttribute;
    const widthOf = Object.getOwnPropertyDescriptor(HTMLElement.prototype, 'offsetWidth').get;
    const heightOf = Object.getOwnPropertyDescriptor(HTMLElement.prototype, 'offsetHeight').get;
    const html = 'http://www.w3.org/1999/xhtml';
    // A symbol: no element of the page can be named after it.
    const tokenKey = Symbol.for('morvane.documentToken');

    const end = Math.min(request.deadline, Date.now() + request.budget);
    const MaxLabelLength = 80;
    // Nodes read for one label text at most, earlier siblings looked at for the text before a
    // field, and ids of aria-labelledby followed.
    const MaxTextNodes = 200;
    const MaxSiblings = 50;
    const MaxLabelledBy = 8;
    // Elements whose text names nothing.
    const silentTags = new Set(['script', 'style', 'template', 'noscript', 'select', 'option',
                                'datalist', 'textarea']);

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

    function collapse(text) {
        return String(text).replace(/\s+/g, ' ').trim();
    }

    // At most MaxLabelLength characters, never half of a character.
    function cut(text) {
        if (text.length <= MaxLabelLength)
            return text;
        return Array.from(text.slice(0, 2 * MaxLabelLength)).slice(0, MaxLabelLength).join('')
            .trim();
    }

    function attribute(element, name) {
        const value = attributeOf.call(element, name);
        return value === null ? '' : collapse(value);
    }

    // A control that takes its own text: the text before it belongs to it, not to a later field.
    function isControl(node) {
        if (node.nodeType !== Node.ELEMENT_NODE)
            return false;
        const tag = node.localName;
        if (tag === 'select' || tag === 'textarea' || tag === 'button')
            return true;
        return tag === 'input' && String(node.type) !== 'hidden';
    }

    // The text of root and its descendants in document order, as the page has it (blanks not
    // collapsed), leaving out the text of lists, scripts and the like. found.sawControl is set,
    // and the walk ends, when a control lies inside. Reads a bounded number of nodes, however big
    // root is.
    function textOf(root, found) {
        let text = '';
        let budget = MaxTextNodes;
        let node = root;
        while (node && budget-- > 0) {
            let descend = false;
            if (node.nodeType === Node.TEXT_NODE) {
                text += node.data;
                if (text.length > 4 * MaxLabelLength && collapse(text).length > MaxLabelLength)
                    break;
            } else if (node.nodeType === Node.ELEMENT_NODE) {
                if (node !== root && found && isControl(node)) {
                    found.sawControl = true;
                    break;
                }
                descend = !silentTags.has(node.localName);
            }
            if (descend && node.firstChild) {
                node = node.firstChild;
                continue;
            }
            while (node && node !== root && !node.nextSibling)
                node = node.parentNode;
            node = node && node !== root ? node.nextSibling : null;
        }
        return text;
    }

    // The text of a label: most hold their text alone, which one call then reads.
    function labelText(label) {
        return collapse(label.firstElementChild ? textOf(label) : label.textContent);
    }

    // The label that names an element by its id, the first of each id, gathered once.
    let labelsById = null;
    function labelFor(id) {
        if (!id)
            return null;
        if (!labelsById) {
            labelsById = new Map();
            const labels = formsByName.call(document, html, 'label');
            for (let i = 0; i < labels.length; ++i) {
                const target = labels[i].htmlFor;
                if (target && !labelsById.has(target))
                    labelsById.set(target, labels[i]);
            }
        }
        return labelsById.get(id) || null;
    }

    // The text nearest before element: that of its earlier siblings, back to the first control
    // among them (text before a control is the control's); when there is none and element lies
    // in a table cell, the same one level up at a time, up to the earlier cells of its row. At most
    // the MaxLabelLength characters nearest element.
    function previousText(element, cell) {
        const stop = cell ? cell.parentElement : element.parentElement;
        let siblings = MaxSiblings;
        for (let node = element; node && node !== stop; node = node.parentElement) {
            let gathered = '';
            let control = false;
            for (let sibling = node.previousSibling; sibling && siblings-- > 0;
                 sibling = sibling.previousSibling) {
                const found = { sawControl: false };
                control = isControl(sibling);
                const text = control ? '' : textOf(sibling, found);
                control = control || found.sawControl;
                if (control)
                    break;
                gathered = text + gathered;
                if (gathered.length > MaxLabelLength && collapse(gathered).length > MaxLabelLength)
                    break;
            }
            const text = collapse(gathered);
            if (text)
                return Array.from(text).slice(-MaxLabelLength).join('').trim();
            if (control || !cell)
                break;
        }
        return '';
    }

    function labelledByText(element) {
        const ids = attribute(element, 'aria-labelledby');
        if (!ids)
            return '';
        const parts = [];
        for (const id of ids.split(' ').slice(0, MaxLabelledBy)) {
            const target = elementById.call(document, id);
            if (target)
                parts.push(textOf(target));
        }
        return collapse(parts.join(' '));
    }

    // What the ancestors of an element tell the elements inside it, kept for every element asked
    // about, so that fields of one parent walk up only once: the innermost enclosing label and
    // table cell, whether something hides what lies inside, and whether the element is a closed
    // details (which hides its children but its summary).
    const places = new Map();
    function placeInside(parent) {
        const unknown = [];
        let node = parent;
        for (; node && !places.has(node); node = node.parentElement)
            unknown.push(node);
        let place = node ? places.get(node)
                         : { label: null, cell: null, hidden: false, closedDetails: false };
        for (let i = unknown.length - 1; i >= 0; --i) {
            const current = unknown[i];
            const tag = current.localName;
            place = {
                label: tag === 'label' ? current : place.label,
                cell: tag === 'td' || tag === 'th' ? current : place.cell,
                hidden: place.hidden || hasAttribute.call(current, 'hidden') ||
                        (place.closedDetails && hiddenByDetails(current)),
                closedDetails: tag === 'details' && !current.open,
            };
            places.set(current, place);
        }
        return place;
    }

    // Whether node lies in a closed details, outside its summary (which a closed one shows).
    function hiddenByDetails(node) {
        const parent = node.parentElement;
        if (!parent || parent.localName !== 'details' || parent.open)
            return false;
        for (let child = parent.firstElementChild; child; child = child.nextElementSibling) {
            if (child.localName === 'summary')
                return child !== node;
        }
        return true;
    }

    // Facts of one field with that id: [label, visible].
    function describe(element, id) {
        const place = placeInside(element.parentElement);
        let visible = !place.hidden && !hasAttribute.call(element, 'hidden') &&
                      !(place.closedDetails && hiddenByDetails(element));
        visible = visible && widthOf.call(element) > 0 && heightOf.call(element) > 0 &&
                  getComputedStyle(element).visibility === 'visible';

        let label = '';
        const forLabel = labelFor(id);
        if (forLabel)
            label = labelText(forLabel);
        if (!label && place.label)
            label = labelText(place.label);
        if (!label)
            label = attribute(element, 'aria-label');
        if (!label)
            label = labelledByText(element);
        if (!label)
            label = attribute(element, 'placeholder');
        if (!label)
            label = attribute(element, 'title');
        if (!label)
            label = previousText(element, place.cell);
        return [cut(label), visible];
    }

    const result = {
        formTagCount: formsByName.call(document, html, 'form').length,
        formCount: 0,
        formsStarted: 0,
        fields: [],
        formFailed: false,
        formFailure: '',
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
                const id = String(element.id);
                const [label, visible] = Date.now() < end ? describe(element, id) : ['', false];
                result.fields.push({
                    form: f,
                    element: e,
                    name: name === undefined || name === null ? '' : String(name),
                    id: id,
                    type: type,
                    autocomplete: attribute(element, 'autocomplete'),
                    label: label,
                    visible: visible,
                });
            } catch (ignored) {
                return result;
            }
        }
    }
    return result;
})
