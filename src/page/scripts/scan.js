// Lists the fillable fields of the page: those of every form of the page's own document first, in
// form order and element order ({ form, element } are their indices), then those outside these
// forms (FieldWalk), with form -1 and their place among them as element. Every field also gets its
// place in the whole scan (scanNumber), and the scan remembers the very element of each number
// (FieldWalk.remember) so that a fill writes into that element and no other.
// A failure while one element is examined ends the walk of the forms quietly; a failure while a
// form is fetched or counted is reported.
// The document is marked with a token that a later fill checks: the mark is an expando of this
// script world, which the page's own scripts can neither see nor set, kept on the document and on
// its root element. Another scan of the same document keeps the token.
//
// The facts of each field come in passes: first everything the document tells without laying the
// page out (value, limits, options, the hidden marks of its ancestors), then, in one go, what
// needs the layout (size, place, computed style), then the label; the scan changes nothing, so
// the page is laid out once. What the ancestors of fields tell is kept for each ancestor, the cells
// and headers of table rows for each row, and the text read for a label stops after a bounded
// number of nodes, siblings and ancestors, so a field costs bounded work. The label and the
// layout are looked at only until request.deadline (milliseconds since the epoch) or
// request.budget milliseconds after the start, whichever comes first: later fields are listed
// without a label and as not visible (factsCut), so that the answer comes back in time on pages
// of a hundred thousand fields and no fill writes unasked into a field that was not looked at.
(function (request) {
    const descriptor = (proto, name) => Object.getOwnPropertyDescriptor(proto, name);
    const formsByName = Document.prototype.getElementsByTagNameNS;
    const elementById = Document.prototype.getElementById;
    const fragmentElementById = DocumentFragment.prototype.getElementById;
    const fragmentQuery = DocumentFragment.prototype.querySelectorAll;
    const attributeOf = Element.prototype.getAttribute;
    const hasAttribute = Element.prototype.hasAttribute;
    const rectOf = Element.prototype.getBoundingClientRect;
    const rootNodeOf = Node.prototype.getRootNode;
    const parentElementOf = descriptor(Node.prototype, 'parentElement').get;
    const parentNodeOf = descriptor(Node.prototype, 'parentNode').get;
    const hostOf = descriptor(ShadowRoot.prototype, 'host').get;
    const optionsOf = descriptor(HTMLSelectElement.prototype, 'options').get;
    const selectedIndexOf = descriptor(HTMLSelectElement.prototype, 'selectedIndex').get;
    const html = 'http://www.w3.org/1999/xhtml';
    const localNameOf = FieldWalk.localNameOf;

    const end = Math.min(request.deadline, Date.now() + request.budget);
    const MaxLabelLength = 80;
    const MaxOptions = 300;
    // Nodes read for one label text at most, earlier siblings looked at for the text before a
    // field, and ids of aria-labelledby followed.
    const MaxTextNodes = 200;
    const MaxSiblings = 50;
    const MaxLabelledBy = 8;
    // Levels of ancestors looked up from a field for the text before it.
    const MaxLevels = 8;
    // Elements whose text names nothing.
    const silentTags = new Set(['script', 'style', 'template', 'noscript', 'select', 'option',
                                'datalist', 'textarea']);
    // Elements whose text, lying before the part of the page that holds a field, can be its
    // caption: the cells, terms and boxes of a row.
    const captionTags = new Set(['div', 'span', 'label', 'p', 'dt', 'td', 'th', 'b', 'strong',
                                 'em', 'i', 'font', 'small', 'big', 'u', 'nobr']);
    // Elements of running text: a field inside one stands in the same line as the text before it.
    const phrasingTags = new Set(['span', 'label', 'b', 'strong', 'em', 'i', 'font', 'small',
                                  'big', 'u', 's', 'nobr', 'a', 'abbr', 'cite', 'code', 'mark',
                                  'q', 'sub', 'sup', 'bdi', 'bdo', 'kbd', 'var', 'time', 'data']);
    // Elements that hold groups of fields: what lies before one names none of the fields inside.
    const groupTags = new Set(['html', 'body', 'form', 'fieldset', 'table', 'thead', 'tbody',
                               'tfoot', 'tr', 'ul', 'ol', 'dl', 'section', 'article', 'main',
                               'nav', 'header', 'footer', 'aside', 'details', 'dialog']);
    const sectionTags = new Set(['thead', 'tbody', 'tfoot']);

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

    // The element that holds node, across the border of a shadow root.
    function parentOf(node) {
        const parent = parentElementOf.call(node);
        if (parent)
            return parent;
        const above = parentNodeOf.call(node);
        return above && above.nodeType === Node.DOCUMENT_FRAGMENT_NODE ? hostOf.call(above) : null;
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

    // The labels that name an element by its id in one document or shadow root, the first of
    // each id, gathered once per root.
    const labelsOfRoot = new Map();
    function labelFor(root, id) {
        if (!id)
            return null;
        let labelsById = labelsOfRoot.get(root);
        if (!labelsById) {
            labelsById = new Map();
            const labels = root.nodeType === Node.DOCUMENT_NODE
                               ? formsByName.call(root, html, 'label')
                               : fragmentQuery.call(root, 'label');
            for (let i = 0; i < labels.length; ++i) {
                const target = labels[i].htmlFor;
                if (target && !labelsById.has(target))
                    labelsById.set(target, labels[i]);
            }
            labelsOfRoot.set(root, labelsById);
        }
        return labelsById.get(id) || null;
    }

    // The text of the line before node, in the element that holds it: that of its earlier
    // siblings back to the first control among them (text before a control is the control's),
    // read against the shared count of siblings. ended: a control ended the text.
    function lineBefore(node, count) {
        let gathered = '';
        for (let sibling = node.previousSibling; sibling && count.siblings-- > 0;
             sibling = sibling.previousSibling) {
            const found = { sawControl: false };
            const control = isControl(sibling);
            const text = control ? '' : textOf(sibling, found);
            if (control || found.sawControl)
                return { text: collapse(gathered), ended: true };
            gathered = text + gathered;
            if (gathered.length > MaxLabelLength && collapse(gathered).length > MaxLabelLength)
                break;
        }
        return { text: collapse(gathered), ended: false };
    }

    // The caption before node, a box, cell or term that holds a field: the text of the nearest
    // earlier sibling that has text, when that is a text or a box, cell or term of its own
    // (captionTags) without a control. ended: a sibling with a control, or another element with
    // text (a heading, a list), ended the search.
    function captionBefore(node, count) {
        for (let sibling = node.previousSibling; sibling && count.siblings-- > 0;
             sibling = sibling.previousSibling) {
            if (sibling.nodeType === Node.TEXT_NODE) {
                const text = collapse(sibling.data);
                if (text)
                    return { text: text, ended: true };
                continue;
            }
            if (sibling.nodeType !== Node.ELEMENT_NODE)
                continue;
            if (isControl(sibling))
                return { text: '', ended: true };
            const found = { sawControl: false };
            const text = collapse(textOf(sibling, found));
            if (found.sawControl)
                return { text: '', ended: true };
            if (text)
                return { text: captionTags.has(sibling.localName) ? text : '', ended: true };
        }
        return { text: '', ended: false };
    }

    // The text a person reads before element as its caption: the text before it in its line,
    // then, one level up at a time while no control stands before, that of the box, cell or term
    // before the one that holds it (the term of a definition, the earlier cell of a table row,
    // the caption box of a grid row), up to the element that holds a group of fields (a row, a
    // list, a form). At most the MaxLabelLength characters nearest element.
    function previousText(element) {
        const count = { siblings: MaxSiblings };
        let inLine = true;
        let node = element;
        for (let level = 0; node && level < MaxLevels; ++level) {
            const found = inLine ? lineBefore(node, count) : captionBefore(node, count);
            if (found.text)
                return Array.from(found.text).slice(-MaxLabelLength).join('').trim();
            if (found.ended || count.siblings <= 0)
                break;
            const parent = node.parentElement;
            if (!parent || groupTags.has(parent.localName))
                break;
            inLine = inLine && phrasingTags.has(parent.localName);
            node = parent;
        }
        return '';
    }

    // The cells of each table row looked at: the column each starts in, and for each cell, once
    // read, its text and whether it holds a control; whether any cell does.
    const rowsSeen = new Map();
    function rowOf(row) {
        let known = rowsSeen.get(row);
        if (known)
            return known;
        known = { cells: [], starts: [], spans: [], indexOf: new Map(), texts: [], controls: [],
                  anyControl: null };
        let column = 0;
        for (let cell = row.firstElementChild; cell; cell = cell.nextElementSibling) {
            const tag = cell.localName;
            if (tag !== 'td' && tag !== 'th')
                continue;
            const span = Math.min(Math.max(cell.colSpan | 0, 1), 1000);
            known.indexOf.set(cell, known.cells.length);
            known.cells.push(cell);
            known.starts.push(column);
            known.spans.push(span);
            column += span;
        }
        rowsSeen.set(row, known);
        return known;
    }

    function readCell(known, i) {
        if (known.texts[i] === undefined) {
            const found = { sawControl: false };
            known.texts[i] = collapse(textOf(known.cells[i], found));
            known.controls[i] = found.sawControl || isControl(known.cells[i]);
        }
    }

    function rowHasControl(known) {
        if (known.anyControl === null) {
            known.anyControl = false;
            for (let i = 0; i < known.cells.length && !known.anyControl; ++i) {
                readCell(known, i);
                known.anyControl = known.controls[i];
            }
        }
        return known.anyControl;
    }

    // The index of the cell of the row that covers column; -1 when none does.
    function cellAt(known, column) {
        let low = 0;
        let high = known.starts.length - 1;
        while (low <= high) {
            const middle = (low + high) >> 1;
            if (known.starts[middle] > column)
                high = middle - 1;
            else if (known.starts[middle] + known.spans[middle] <= column)
                low = middle + 1;
            else
                return middle;
        }
        return -1;
    }

    // The row before row in its table, also across the table's sections; null when none.
    function previousRow(row) {
        for (let node = row.previousElementSibling, n = 0; node && n < MaxSiblings;
             node = node.previousElementSibling, ++n) {
            if (node.localName === 'tr')
                return node;
        }
        const section = row.parentElement;
        if (!section || !sectionTags.has(section.localName))
            return null;
        for (let node = section.previousElementSibling, n = 0; node && n < MaxSiblings;
             node = node.previousElementSibling, ++n) {
            if (node.localName === 'tr')
                return node;
            if (!sectionTags.has(node.localName))
                continue;
            for (let last = node.lastElementChild, m = 0; last && m < MaxSiblings;
                 last = last.previousElementSibling, ++m) {
                if (last.localName === 'tr')
                    return last;
            }
        }
        return null;
    }

    // The header of a field in column of row: the text of the cell of that column in the
    // nearest row above without any control (a header row), across rows whose cell of that
    // column holds a control too (rows of boxes under one header row); a row with a control,
    // but not in that column, ends the search. Known for each row and
    // column once found, so that the boxes of one column walk up only once.
    const headers = new Map();
    function headerAbove(row, column) {
        const walked = [];
        let header = '';
        for (let current = row; current && walked.length < MaxSiblings;) {
            const known = headers.get(current);
            if (known && known.has(column)) {
                header = known.get(column);
                break;
            }
            walked.push(current);
            const above = previousRow(current);
            if (!above)
                break;
            const cells = rowOf(above);
            const i = cellAt(cells, column);
            if (i < 0)
                break;
            readCell(cells, i);
            if (!rowHasControl(cells)) {
                // One cell across several columns titles the rows below rather than a column.
                if (cells.cells.length > 1 || cells.spans[0] === 1)
                    header = cells.texts[i];
                break;
            }
            if (!cells.controls[i])
                break;
            current = above;
        }
        for (const current of walked) {
            if (!headers.has(current))
                headers.set(current, new Map());
            headers.get(current).set(column, header);
        }
        return header;
    }

    // The header above a field in cell, a cell of a table row.
    function columnHeader(cell) {
        const row = cell.parentElement;
        if (!row || row.localName !== 'tr')
            return '';
        const known = rowOf(row);
        const i = known.indexOf.get(cell);
        return i === undefined ? '' : headerAbove(row, known.starts[i]);
    }

    function labelledByText(root, element) {
        const ids = attribute(element, 'aria-labelledby');
        if (!ids)
            return '';
        const byId = root.nodeType === Node.DOCUMENT_NODE ? elementById : fragmentElementById;
        const parts = [];
        for (const id of ids.split(' ').slice(0, MaxLabelledBy)) {
            const target = byId.call(root, id);
            if (target)
                parts.push(textOf(target));
        }
        return collapse(parts.join(' '));
    }

    // What an element tells the elements inside it by its marks alone, without the layout.
    function hidesByMarks(element) {
        return hasAttribute.call(element, 'hidden') || hasAttribute.call(element, 'inert') ||
               attributeOf.call(element, 'aria-hidden') === 'true';
    }

    // What the ancestors of an element tell the elements inside it, kept for every element asked
    // about, so that fields of one parent walk up only once: the innermost enclosing label and
    // table cell, whether a mark hides what lies inside, and whether the element is a closed
    // details (which hides its children but its summary).
    const places = new Map();
    const outside = { label: null, cell: null, hidden: false, closedDetails: false };
    function placeInside(parent) {
        const unknown = [];
        let node = parent;
        for (; node && !places.has(node); node = parentOf(node))
            unknown.push(node);
        let place = node ? places.get(node) : outside;
        for (let i = unknown.length - 1; i >= 0; --i) {
            const current = unknown[i];
            const tag = current.localName;
            place = {
                label: tag === 'label' ? current : place.label,
                cell: tag === 'td' || tag === 'th' ? current : place.cell,
                hidden: place.hidden || hidesByMarks(current) ||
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

    // Whether the marks of a field, or those of its ancestors (place), hide it.
    function hiddenByItsMarks(element, place) {
        return place.hidden || hidesByMarks(element) ||
               (place.closedDetails && hiddenByDetails(element));
    }

    // The text that names a field with that id, whose ancestors tell place: the first of its
    // labels, the texts its aria attributes name or hold, the text a person reads before it or
    // above it in its table column, its placeholder, its title.
    function labelOf(element, id, place) {
        const root = rootNodeOf.call(element);
        let label = '';
        const forLabel = labelFor(root, id);
        if (forLabel)
            label = labelText(forLabel);
        if (!label && place.label)
            label = labelText(place.label);
        if (!label)
            label = labelledByText(root, element);
        if (!label)
            label = attribute(element, 'aria-label');
        if (!label)
            label = previousText(element);
        if (!label && place.cell)
            label = columnHeader(place.cell);
        if (!label)
            label = attribute(element, 'placeholder');
        if (!label)
            label = attribute(element, 'title');
        return cut(label);
    }

    // --- What needs the layout ---

    // A clip or clip-path that leaves nothing of a box of width × height to see.
    function clippedAway(style, width, height) {
        const position = style.position;
        if (position === 'absolute' || position === 'fixed') {
            const clip = /^rect\((.*)\)$/.exec(style.clip);
            if (clip) {
                const edges = clip[1].split(/[\s,]+/).map(edge => parseFloat(edge));
                if (edges.length === 4) {
                    const [top, right, bottom, left] = edges;
                    if ((!isNaN(right) && !isNaN(left) && right - left <= 1) ||
                        (!isNaN(bottom) && !isNaN(top) && bottom - top <= 1))
                        return true;
                }
            }
        }
        const inset = /^inset\(([^)]*)\)$/.exec(style.clipPath);
        if (!inset)
            return false;
        const parts = inset[1].split(/\s+round\s+/)[0].trim().split(/\s+/);
        const sides = [parts[0], parts[1] ?? parts[0], parts[2] ?? parts[0],
                       parts[3] ?? parts[1] ?? parts[0]].map((part, i) => {
            const number = parseFloat(part);
            if (isNaN(number))
                return 0;
            return part.endsWith('%') ? number / 100 * (i % 2 === 0 ? height : width) : number;
        });
        return sides[0] + sides[2] >= height - 1 || sides[1] + sides[3] >= width - 1;
    }

    // Whether an ancestor hides everything inside it by what the layout tells: fully
    // transparent, clipped to nothing, or of zero width or height while hiding its overflow.
    // Kept for each ancestor, its own answer joined with its parent's.
    const hiddenByLayout = new Map();
    function ancestorsHide(element) {
        const unknown = [];
        let node = element;
        for (; node && !hiddenByLayout.has(node); node = parentOf(node))
            unknown.push(node);
        let hidden = node ? hiddenByLayout.get(node) : false;
        for (let i = unknown.length - 1; i >= 0; --i) {
            const current = unknown[i];
            if (!hidden) {
                const style = getComputedStyle(current);
                if (style.opacity === '0') {
                    hidden = true;
                } else if (style.display !== 'contents') {
                    const rect = rectOf.call(current);
                    hidden = clippedAway(style, rect.width, rect.height) ||
                             (rect.width === 0 && style.overflowX !== 'visible') ||
                             (rect.height === 0 && style.overflowY !== 'visible');
                }
            }
            hiddenByLayout.set(current, hidden);
        }
        return hidden;
    }

    // The scroll offsets and scrollable size of each document, and whether its frame is shown.
    const documents = new Map();
    function documentOf(doc) {
        let known = documents.get(doc);
        if (known)
            return known;
        const view = doc.defaultView;
        const scroller = doc.scrollingElement || FieldWalk.rootOf.call(doc);
        const frame = view ? view.frameElement : null;
        known = {
            x: view ? view.scrollX : 0,
            y: view ? view.scrollY : 0,
            width: scroller ? Math.max(scroller.scrollWidth, view ? view.innerWidth : 0) : 0,
            height: scroller ? Math.max(scroller.scrollHeight, view ? view.innerHeight : 0) : 0,
            shown: true,
        };
        documents.set(doc, known);
        known.shown = !frame || shownByLayout(frame);
        return known;
    }

    // Whether the page shows element, as far as the layout tells (its marks already said yes):
    // larger than 1×1 pixel, on the page, neither invisible nor transparent nor clipped away,
    // nor inside an ancestor that hides it, nor in a frame that is not shown.
    // parent is that of parentOf, when known.
    function shownByLayout(element, parent = parentOf(element)) {
        const rect = rectOf.call(element);
        if (rect.width <= 1 || rect.height <= 1)
            return false;
        const page = documentOf((parent || element).ownerDocument);
        if (!page.shown || rect.right + page.x <= 0 || rect.bottom + page.y <= 0 ||
            rect.left + page.x >= page.width || rect.top + page.y >= page.height)
            return false;
        const style = getComputedStyle(element);
        if (style.visibility !== 'visible' || style.opacity === '0' ||
            clippedAway(style, rect.width, rect.height))
            return false;
        return !parent || !ancestorsHide(parent);
    }

    // --- The walk ---

    const result = {
        formTagCount: formsByName.call(document, html, 'form').length,
        formCount: 0,
        formsStarted: 0,
        fields: null,
        formFailed: false,
        formFailure: '',
        documentToken: FieldWalk.tokenOf(document, true),
        unreadableFrames: 0,
        factsCut: false,
    };
    // The elements listed, by scan number, and the form index of each (-1: outside the forms).
    const elements = [];
    const formIndices = [];
    const elementIndices = [];

    // The forms; false when the walk ends here (a failure while one element is examined ends
    // it quietly).
    function walkForms() {
        if (result.formTagCount === 0)
            return true;
        const forms = FieldWalk.formsOf.call(document);
        const formCount = forms.length;
        result.formCount = formCount;
        for (let f = 0; f < formCount; ++f) {
            result.formsStarted = f + 1;
            let list;
            let elementCount;
            try {
                list = FieldWalk.elementsOf.call(forms[f]);
                elementCount = list.length;
                if (typeof elementCount !== 'number')
                    throw new TypeError('form ' + f + ' has no element count');
            } catch (e) {
                result.formFailed = true;
                result.formFailure = String(e && e.message ? e.message : e);
                return false;
            }
            for (let e = 0; e < elementCount; ++e) {
                try {
                    const element = list[e];
                    const type = element.type;
                    if (typeof type !== 'string')
                        throw new TypeError('element ' + e + ' has no type');
                    if (!FieldWalk.fillableTypes.has(type))
                        continue;
                    elements.push(element);
                    formIndices.push(f);
                    elementIndices.push(e);
                } catch (ignored) {
                    return false;
                }
            }
        }
        return true;
    }
    if (walkForms()) {
        const outside = FieldWalk.outsideFields(document, null);
        result.unreadableFrames = outside.unreadableFrames;
        for (let i = 0; i < outside.fields.length; ++i) {
            elements.push(outside.fields[i]);
            formIndices.push(-1);
            elementIndices.push(i);
        }
    }

    // What the document tells of each field without the layout. The fields are answered member
    // by member, each member a list with one entry per field in scan order: a hundred thousand
    // fields then cost a few megabytes of answer rather than tens.
    const count = elements.length;
    const fields = {
        count: count,
        form: formIndices,
        element: elementIndices,
        scanNumber: Array.from({ length: count }, (unused, n) => n),
        name: new Array(count),
        id: new Array(count),
        type: new Array(count),
        autocomplete: new Array(count),
        label: new Array(count).fill(''),
        visible: new Array(count).fill(false),
        value: new Array(count),
        changed: new Array(count),
        maxLength: new Array(count).fill(-1),
        size: new Array(count).fill(0),
        placeholder: new Array(count).fill(''),
        min: new Array(count).fill(''),
        max: new Array(count).fill(''),
        options: new Array(count),
        formOwner: formIndices,
    };
    result.fields = fields;
    const noOptions = [];
    const optionValues = new Map();
    const hiddenByMarks = new Array(count);
    // The parent of each field (parentOf) and what its ancestors tell (placeInside).
    const parents = new Array(count);
    const placesOfFields = new Array(count);
    for (let n = 0; n < count; ++n) {
        const element = elements[n];
        const name = element.name;
        const type = element.type;
        fields.name[n] = name === undefined || name === null ? '' : String(name);
        fields.id[n] = String(element.id);
        fields.type[n] = type;
        fields.autocomplete[n] = attribute(element, 'autocomplete');
        fields.options[n] = noOptions;
        if (type === 'select-one') {
            const options = optionsOf.call(element);
            const optionCount = options.length;
            const values = new Array(optionCount);
            const listed = [];
            // The choice the page made: the last option marked selected, else the first that can
            // be chosen.
            let chosenByPage = -1;
            let firstEnabled = -1;
            for (let i = 0; i < optionCount; ++i) {
                const option = options[i];
                values[i] = option.value;
                if (option.defaultSelected)
                    chosenByPage = i;
                if (firstEnabled < 0 && !option.disabled)
                    firstEnabled = i;
                if (i < MaxOptions)
                    listed.push({ value: values[i], text: option.text });
            }
            optionValues.set(n, values);
            fields.options[n] = listed;
            const chosen = selectedIndexOf.call(element);
            fields.value[n] = chosen >= 0 ? values[chosen] : '';
            fields.changed[n] = chosen !== (chosenByPage >= 0 ? chosenByPage : firstEnabled);
        } else {
            const value = String(element.value);
            fields.value[n] = value;
            fields.changed[n] = value !== String(element.defaultValue);
            fields.maxLength[n] = element.maxLength;
            // Read without the attribute, the size is 20.
            if (type !== 'textarea' && hasAttribute.call(element, 'size'))
                fields.size[n] = element.size;
            const placeholder = element.placeholder;
            if (placeholder)
                fields.placeholder[n] = String(placeholder);
            if (type === 'date') {
                fields.min[n] = String(element.min);
                fields.max[n] = String(element.max);
            }
        }
        try {
            parents[n] = parentOf(element);
            placesOfFields[n] = placeInside(parents[n]);
            hiddenByMarks[n] = hiddenByItsMarks(element, placesOfFields[n]);
        } catch (ignored) {
            hiddenByMarks[n] = true;
        }
    }

    // What the layout tells, in one pass after the reads above, while there is time: whether the
    // page shows a field decides whether it is filled at all, so it comes before the labels.
    let laidOut = 0;
    for (; laidOut < count; ++laidOut) {
        if ((laidOut & 31) === 0 && Date.now() >= end)
            break;
        try {
            fields.visible[laidOut] =
                !hiddenByMarks[laidOut] && shownByLayout(elements[laidOut], parents[laidOut]);
        } catch (ignored) {
            fields.visible[laidOut] = false;
        }
    }
    // The labels, while there is time; reading them changes nothing, so the layout stays valid.
    let labelled = 0;
    for (; labelled < count; ++labelled) {
        if ((labelled & 31) === 0 && Date.now() >= end)
            break;
        try {
            const place = placesOfFields[labelled] || outside;
            fields.label[labelled] = labelOf(elements[labelled], fields.id[labelled], place);
        } catch (ignored) {
            // Listed without a label.
        }
    }
    result.factsCut = laidOut < count || labelled < count;
    FieldWalk.remember(result.documentToken, elements, optionValues);
    return result;
})
