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
// The facts of each field come in two passes: first everything the document tells without laying
// the page out (value, limits, options, the hidden marks of its ancestors) together with what
// needs the layout (size, place, computed style, what is painted at its centre), then the label;
// the scan changes nothing, so the page is laid out once. What the ancestors of fields tell is kept for each ancestor, the cells
// and headers of table rows for each row, and the text read for a label stops after a bounded
// number of nodes, siblings and ancestors, so a field costs bounded work. The label and the
// layout are looked at only until request.deadline (milliseconds since the epoch) or
// request.budget milliseconds after the start, whichever comes first: later fields are listed
// without a label and as not visible, for want of time ('unchecked', factsCut), so that the answer
// comes back in time on pages of a hundred thousand fields and no fill writes unasked into a field
// that was not looked at.
// Whether a field holds a value of the person's (changed) is FieldWalk.heldByPerson: the value
// differs from the page's own, or the person's input changed it since the document was created.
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
    //
    // A field is shown when a person could see it and reach it: a box of at least MinSize pixels
    // each way, not scaled down to a fraction of its size, visible, not clipped away by itself or
    // an ancestor, not (almost) transparent by the opacity and the filter of itself and its
    // ancestors or by a mask, its text not transparent on a transparent background, in a part of
    // the page a person can scroll to, and, when it lies in view now, not painted over at the
    // centre of its visible part by another element. A field below the fold or inside a box
    // scrolled elsewhere cannot be hit-tested without scrolling, which would change the page:
    // every other rule holds for it, but not that one. The answer for a field that is not shown
    // is the first of these reasons found (the answer's hiddenBy):
    //   hidden     its marks, display, visibility, a closed details, a frame not shown
    //   size       a box of a few pixels, or scaled down to that
    //   clip       clipped away, or outside the box of an ancestor that hides its overflow
    //   faint      (almost) transparent
    //   place      where the page cannot be scrolled to
    //   cover      another element painted over it
    //   unchecked  the scan had no time to look at it

    // The fewest pixels of a field a person must see in each direction, the least opacity, the
    // least part of its laid-out size a transform may leave, and the elements looked at above a
    // field at its centre.
    const MinSize = 8;
    const MinOpacity = 0.1;
    const MinScale = 0.25;
    const MaxCovers = 16;
    const rectsOf = Element.prototype.getClientRects;
    const closestOf = Element.prototype.closest;
    const clientLeftOf = descriptor(Element.prototype, 'clientLeft').get;
    const clientTopOf = descriptor(Element.prototype, 'clientTop').get;
    const clientWidthOf = descriptor(Element.prototype, 'clientWidth').get;
    const clientHeightOf = descriptor(Element.prototype, 'clientHeight').get;
    const scrollLeftOf = descriptor(Element.prototype, 'scrollLeft').get;
    const scrollTopOf = descriptor(Element.prototype, 'scrollTop').get;
    const scrollWidthOf = descriptor(Element.prototype, 'scrollWidth').get;
    const scrollHeightOf = descriptor(Element.prototype, 'scrollHeight').get;
    const offsetWidthOf = descriptor(HTMLElement.prototype, 'offsetWidth').get;
    const offsetHeightOf = descriptor(HTMLElement.prototype, 'offsetHeight').get;
    const controlOf = descriptor(HTMLLabelElement.prototype, 'control').get;
    const documentElementAt = Document.prototype.elementFromPoint;
    const fragmentElementAt = ShadowRoot.prototype.elementFromPoint;
    const documentElementsAt = Document.prototype.elementsFromPoint;
    const fragmentElementsAt = ShadowRoot.prototype.elementsFromPoint;
    const everywhere = { left: -Infinity, top: -Infinity, right: Infinity, bottom: Infinity };
    // Elements that paint all of their box whatever their background.
    const replacedTags = new Set(['img', 'video', 'canvas', 'iframe', 'frame', 'object', 'embed',
                                  'svg']);

    function rectangle(left, top, right, bottom) {
        return { left: left, top: top, right: right, bottom: bottom };
    }

    function intersection(a, b) {
        return rectangle(Math.max(a.left, b.left), Math.max(a.top, b.top),
                         Math.min(a.right, b.right), Math.min(a.bottom, b.bottom));
    }

    function bigEnough(box) {
        return box.right - box.left >= MinSize && box.bottom - box.top >= MinSize;
    }

    // The opacity of a computed colour (rgb(...), rgba(...) or transparent).
    function alphaOf(color) {
        if (color === 'transparent')
            return 0;
        const rgba = /^rgba\((.*)\)$/.exec(color);
        if (!rgba)
            return 1;
        const alpha = parseFloat(rgba[1].split(/[\s,/]+/).filter(part => part)[3]);
        return isNaN(alpha) ? 1 : alpha;
    }

    // The opacity a filter leaves: the product of its opacity() functions.
    function filterOpacity(filter) {
        if (!filter || filter === 'none')
            return 1;
        let product = 1;
        for (const found of filter.matchAll(/opacity\(\s*([\d.]+)(%?)\s*\)/g))
            product *= parseFloat(found[1]) / (found[2] ? 100 : 1);
        return product;
    }

    // A mask image that lets nothing through: gradients of transparent colours only. An image
    // from an address cannot be judged.
    function maskHides(style) {
        const image = style.webkitMaskImage || style.maskImage;
        if (!image || image === 'none' || /url\(|image-set|element\(|cross-fade/.test(image))
            return false;
        const colors = image.match(/rgba?\([^)]*\)|\btransparent\b/g);
        return !!colors && colors.every(color => alphaOf(color) < MinOpacity);
    }

    // A length or percentage of a computed shape, percentages of whole.
    function shapeLength(text, whole) {
        const number = parseFloat(text);
        if (isNaN(number))
            return NaN;
        return text.endsWith('%') ? number / 100 * whole : number;
    }

    // A clip or clip-path that leaves less than MinSize pixels either way of a box of
    // width × height to see.
    function clippedAway(style, width, height, position = style.position) {
        if (position === 'absolute' || position === 'fixed') {
            const clip = /^rect\((.*)\)$/.exec(style.clip);
            if (clip) {
                const edges = clip[1].split(/[\s,]+/).map(edge => parseFloat(edge));
                if (edges.length === 4) {
                    const [top, right, bottom, left] = edges;
                    if ((!isNaN(right) && !isNaN(left) && right - left < MinSize) ||
                        (!isNaN(bottom) && !isNaN(top) && bottom - top < MinSize))
                        return true;
                }
            }
        }
        const path = style.clipPath;
        if (!path || path === 'none')
            return false;
        const shape = /^(inset|circle|ellipse|polygon)\((.*)\)/.exec(path);
        if (!shape)
            return false;
        const [, kind, inside] = shape;
        if (kind === 'inset') {
            const parts = inside.split(/\s+round\s+/)[0].trim().split(/\s+/);
            const sides = [parts[0], parts[1] ?? parts[0], parts[2] ?? parts[0],
                           parts[3] ?? parts[1] ?? parts[0]].map((part, i) => {
                const length = shapeLength(part, i % 2 === 0 ? height : width);
                return isNaN(length) ? 0 : length;
            });
            return height - sides[0] - sides[2] < MinSize || width - sides[1] - sides[3] < MinSize;
        }
        const radii = inside.split(/\s+at\s+/)[0].trim().split(/\s+/);
        if (kind === 'circle') {
            const radius = shapeLength(radii[0], Math.hypot(width, height) / Math.SQRT2);
            return !isNaN(radius) && 2 * radius < MinSize;
        }
        if (kind === 'ellipse') {
            const rx = shapeLength(radii[0], width);
            const ry = shapeLength(radii[1] ?? '', height);
            return (!isNaN(rx) && 2 * rx < MinSize) || (!isNaN(ry) && 2 * ry < MinSize);
        }
        const points = inside.replace(/^\s*(nonzero|evenodd)\s*,/, '').split(',');
        let box = rectangle(Infinity, Infinity, -Infinity, -Infinity);
        for (const point of points) {
            const [x, y] = point.trim().split(/\s+/);
            const px = shapeLength(x ?? '', width);
            const py = shapeLength(y ?? '', height);
            if (isNaN(px) || isNaN(py))
                return false;
            box = rectangle(Math.min(box.left, px), Math.min(box.top, py),
                            Math.max(box.right, px), Math.max(box.bottom, py));
        }
        return !bigEnough(box);
    }

    function scrollable(overflow) {
        return overflow === 'auto' || overflow === 'scroll' || overflow === 'overlay';
    }

    // Whether the element holds the elements positioned inside it (absolute ones when absolute,
    // else fixed ones) rather than a box further up.
    function holdsPositioned(style, absolute) {
        if (absolute && style.position !== 'static')
            return true;
        return style.transform !== 'none' || style.filter !== 'none' ||
               style.perspective !== 'none' || /paint|layout|strict|content/.test(style.contain) ||
               /transform|perspective|filter/.test(style.willChange);
    }

    // The scroll offsets of each document, the part of it in view (its viewport, in the
    // coordinates of getBoundingClientRect), the part a person can scroll to, the element whose
    // overflow the viewport takes, and why its frame is not shown ('' when it is).
    const documents = new Map();
    function documentOf(doc) {
        let known = documents.get(doc);
        if (known)
            return known;
        const view = doc.defaultView;
        const root = FieldWalk.rootOf.call(doc);
        const scroller = doc.scrollingElement || root;
        const frame = view ? view.frameElement : null;
        const width = view ? view.innerWidth : 0;
        const height = view ? view.innerHeight : 0;
        const viewport = rectangle(0, 0, width, height);
        known = { viewport: viewport, reach: viewport, overflowOwner: null, hiddenBy: '' };
        documents.set(doc, known);
        if (root && view) {
            // The viewport takes the overflow of the root element, or of the body when the root's
            // is visible; that element's own box clips nothing then.
            const rootStyle = getComputedStyle(root);
            const body = doc.body;
            let owner = root;
            let ownerStyle = rootStyle;
            if (rootStyle.overflowX === 'visible' && rootStyle.overflowY === 'visible' && body) {
                owner = body;
                ownerStyle = getComputedStyle(body);
            }
            known.overflowOwner = owner;
            const x = view.scrollX;
            const y = view.scrollY;
            const scrollWidth = Math.max(scroller ? scrollWidthOf.call(scroller) : 0, width);
            const scrollHeight = Math.max(scroller ? scrollHeightOf.call(scroller) : 0, height);
            const leftToRight = rootStyle.direction !== 'rtl';
            const xScrolls = ownerStyle.overflowX === 'visible' || scrollable(ownerStyle.overflowX);
            const yScrolls = ownerStyle.overflowY === 'visible' || scrollable(ownerStyle.overflowY);
            const left = leftToRight ? -x : width - x - scrollWidth;
            known.reach = rectangle(xScrolls ? left : 0, yScrolls ? -y : 0,
                                    xScrolls ? left + scrollWidth : width,
                                    yScrolls ? scrollHeight - y : height);
        }
        known.hiddenBy = frame ? whyNotShown(frame) : '';
        return known;
    }

    // The facts of the layout that an element tells the elements inside it, kept for each
    // element asked about, its own joined with its parent's, so that the fields of one part of
    // the page look up its ancestors once:
    //   opacity   the opacity of its content, its own and its ancestors', filters included
    //   hiddenBy  why nothing inside it is shown ('' when that is not so): a mask or clip-path
    //             that hides everything, content-visibility:hidden
    //   transformed  whether it or an ancestor has a transform
    //   flow, absolute, fixed
    //             the clips that its content meets, for a child in the flow, one placed
    //             absolute and one placed fixed (each escapes the boxes that do not hold it)
    // A clip is { clip, shown, scroller, fixed }: clip, the box that the ancestors which hide
    // their overflow (up to the nearest one that scrolls) leave of the page; shown, the part of
    // the page in view through every ancestor; scroller, that nearest ancestor a person can
    // scroll, as { range, hiddenBy } (the content it scrolls over, and why its own box is not
    // shown), null when there is none below the document; fixed, whether the document's
    // scrolling leaves its content where it is.
    const layouts = new Map();
    function layoutOf(element) {
        const unknown = [];
        let node = element;
        for (; node && !layouts.has(node); node = parentOf(node))
            unknown.push(node);
        let above = node ? layouts.get(node) : null;
        for (let i = unknown.length - 1; i >= 0; --i) {
            const current = unknown[i];
            const known = layoutBelow(current, above);
            layouts.set(current, known);
            above = known;
        }
        return above;
    }

    // The clips of the document's top for its children.
    function topLayout(doc) {
        const page = documentOf(doc);
        const top = { clip: everywhere, shown: page.viewport, scroller: null, fixed: false };
        return { opacity: 1, hiddenBy: '', transformed: false, flow: top, absolute: top,
                 fixed: { clip: everywhere, shown: page.viewport, scroller: null, fixed: true } };
    }

    // What element tells its content, above being what its parent tells (null: the top).
    function layoutBelow(element, above) {
        if (!above)
            above = topLayout(element.ownerDocument);
        const style = getComputedStyle(element);
        if (style.display === 'contents')
            return above;
        const own = above[placementOf(style.position)];
        const holdsAbsolute = holdsPositioned(style, true);
        const holdsFixed = holdsPositioned(style, false);
        const known = {
            opacity: above.opacity * (parseFloat(style.opacity) || 0) * filterOpacity(style.filter),
            hiddenBy: above.hiddenBy,
            transformed: above.transformed || style.transform !== 'none',
            flow: own,
            absolute: holdsAbsolute ? own : above.absolute,
            fixed: holdsFixed ? own : above.fixed,
        };
        const page = documentOf(element.ownerDocument);
        const contain = style.contain;
        let overflowX = style.overflowX;
        let overflowY = style.overflowY;
        if (element === page.overflowOwner)
            overflowX = overflowY = 'visible';
        // Paint containment clips like overflow that is hidden.
        if (/paint|strict|content/.test(contain) || style.contentVisibility === 'auto') {
            overflowX = overflowX === 'visible' ? 'clip' : overflowX;
            overflowY = overflowY === 'visible' ? 'clip' : overflowY;
        }
        const clips = overflowX !== 'visible' || overflowY !== 'visible';
        const hasPath = (style.clipPath && style.clipPath !== 'none') ||
                        (style.clip && style.clip !== 'auto');
        let rect = null;
        if (!known.hiddenBy) {
            if (style.contentVisibility === 'hidden')
                known.hiddenBy = 'hidden';
            else if (maskHides(style))
                known.hiddenBy = 'faint';
            else if (hasPath) {
                rect = rectOf.call(element);
                if (clippedAway(style, rect.width, rect.height))
                    known.hiddenBy = 'clip';
            }
        }
        if (!clips || known.hiddenBy)
            return known;
        rect = rect || rectOf.call(element);
        // The box's own measures leave out its transforms, which its rectangle has.
        const isHtml = element.namespaceURI === html;
        const laidWidth = isHtml ? offsetWidthOf.call(element) : 0;
        const laidHeight = isHtml ? offsetHeightOf.call(element) : 0;
        const sx = laidWidth > 0 ? rect.width / laidWidth : 1;
        const sy = laidHeight > 0 ? rect.height / laidHeight : 1;
        const left = rect.left + sx * clientLeftOf.call(element);
        const top = rect.top + sy * clientTopOf.call(element);
        const box = rectangle(left, top, left + sx * clientWidthOf.call(element),
                              top + sy * clientHeightOf.call(element));
        const xScrolls = scrollable(overflowX);
        const yScrolls = scrollable(overflowY);
        // The box clips each direction whose overflow is not visible; one that scrolls lets the
        // person bring what it holds into view.
        const hides = rectangle(overflowX !== 'visible' && !xScrolls ? box.left : -Infinity,
                                overflowY !== 'visible' && !yScrolls ? box.top : -Infinity,
                                overflowX !== 'visible' && !xScrolls ? box.right : Infinity,
                                overflowY !== 'visible' && !yScrolls ? box.bottom : Infinity);
        let content;
        if (xScrolls || yScrolls) {
            const scrollWidth = sx * scrollWidthOf.call(element);
            const scrollHeight = sy * scrollHeightOf.call(element);
            const scrollLeft = sx * scrollLeftOf.call(element);
            const right = style.direction === 'rtl' ? box.right - scrollLeft
                                                    : box.left - scrollLeft + scrollWidth;
            const rangeTop = box.top - sy * scrollTopOf.call(element);
            const range = rectangle(xScrolls ? right - scrollWidth : -Infinity,
                                    yScrolls ? rangeTop : -Infinity,
                                    xScrolls ? right : Infinity,
                                    yScrolls ? rangeTop + scrollHeight : Infinity);
            content = { clip: hides, shown: intersection(own.shown, box),
                        scroller: { range: range, hiddenBy: reachOf(box, own, page) },
                        fixed: false };
        } else {
            content = { clip: intersection(own.clip, hides), shown: intersection(own.shown, box),
                        scroller: own.scroller, fixed: own.fixed };
        }
        known.flow = content;
        if (holdsAbsolute)
            known.absolute = content;
        if (holdsFixed)
            known.fixed = content;
        return known;
    }

    // Which of the clips of its parent a box placed so meets.
    function placementOf(position) {
        return position === 'fixed' ? 'fixed' : position === 'absolute' ? 'absolute' : 'flow';
    }

    // Why a person cannot reach box (in the coordinates of getBoundingClientRect) through the
    // clips of place ('' when they can): clipped away, or outside the part of the page that can
    // be scrolled to.
    function reachOf(box, place, page) {
        const clipped = intersection(box, place.clip);
        if (!bigEnough(clipped))
            return 'clip';
        if (place.scroller) {
            if (!bigEnough(intersection(clipped, place.scroller.range)))
                return 'place';
            return place.scroller.hiddenBy;
        }
        return bigEnough(intersection(clipped, place.fixed ? page.viewport : page.reach))
                   ? '' : 'place';
    }

    // Whether element, in the stack at a field's centre, paints over what lies below it there.
    function paintsOver(element, style) {
        const layout = layoutOf(element);
        if (layout.hiddenBy)
            return false;
        const opacity = layout.opacity;
        if (opacity < 0.5)
            return false;
        return opacity * alphaOf(style.backgroundColor) >= 0.5 ||
               style.backgroundImage !== 'none' || replacedTags.has(element.localName);
    }

    // Whether a cover that stays in place while the document scrolls (a header or bar placed
    // fixed or sticky) leaves a field at height y that scrolls with the document: the person can
    // scroll it out from under the cover.
    function scrollsFromUnder(cover, style, place, y, page) {
        if (place.fixed || place.scroller)
            return false;
        const position = style.position;
        const parent = parentOf(cover);
        const stays = position === 'fixed' || position === 'sticky' ||
                      (parent && layoutOf(parent)[placementOf(position)].fixed);
        if (!stays)
            return false;
        const box = rectOf.call(cover);
        const highest = Math.max(y - (page.reach.bottom - page.viewport.bottom), 0);
        const lowest = Math.min(y - page.reach.top, page.viewport.bottom);
        return highest < box.top || lowest > box.bottom;
    }

    // Whether another element paints over field at the point x, y (of its document or shadow
    // root; place tells its clips): an element above it in the stack there that paints, other
    // than its labels and what the person can scroll it out from under; nothing below its own
    // ancestors counts.
    function coveredAt(field, place, x, y, page) {
        const root = rootNodeOf.call(field);
        const inDocument = root.nodeType === Node.DOCUMENT_NODE;
        // Most often the field itself is on top, which one element tells faster than the stack.
        if ((inDocument ? documentElementAt : fragmentElementAt).call(root, x, y) === field)
            return false;
        const stack = (inDocument ? documentElementsAt : fragmentElementsAt).call(root, x, y);
        let ancestors = null;
        for (let i = 0; i < stack.length && i < MaxCovers; ++i) {
            const element = stack[i];
            if (element === field)
                return false;
            if (!ancestors) {
                ancestors = new Set();
                for (let node = parentOf(field); node; node = parentOf(node))
                    ancestors.add(node);
            }
            if (ancestors.has(element))
                return false;
            const label = closestOf.call(element, 'label');
            if (label && label.namespaceURI === html && controlOf.call(label) === field)
                continue;
            const style = getComputedStyle(element);
            if (paintsOver(element, style) && !scrollsFromUnder(element, style, place, y, page))
                return true;
        }
        return false;
    }

    // Why the page does not show element, as far as the layout tells (its marks already said it
    // is not hidden), '' when it shows it. parent is that of parentOf, when known.
    function whyNotShown(element, parent = parentOf(element)) {
        const rect = rectOf.call(element);
        if (rect.width === 0 && rect.height === 0 && rectsOf.call(element).length === 0)
            return 'hidden';
        if (rect.width < MinSize || rect.height < MinSize)
            return 'size';
        const doc = (parent || element).ownerDocument;
        const page = documentOf(doc);
        if (page.hiddenBy)
            return page.hiddenBy;
        const style = getComputedStyle(element);
        if (style.visibility !== 'visible')
            return 'hidden';
        const above = parent ? layoutOf(parent) : topLayout(doc);
        if (above.hiddenBy)
            return above.hiddenBy;
        // Only a transform makes the box smaller than it is laid out.
        if ((above.transformed || style.transform !== 'none') &&
            rect.width < MinScale * offsetWidthOf.call(element) &&
            rect.height < MinScale * offsetHeightOf.call(element))
            return 'size';
        const position = style.position;
        if (clippedAway(style, rect.width, rect.height, position))
            return 'clip';
        const opacity =
            above.opacity * (parseFloat(style.opacity) || 0) * filterOpacity(style.filter);
        if (opacity < MinOpacity || maskHides(style))
            return 'faint';
        const text = style.webkitTextFillColor || style.color;
        if (alphaOf(text) < MinOpacity && alphaOf(style.backgroundColor) < MinOpacity &&
            style.backgroundImage === 'none')
            return 'faint';
        const place = above[placementOf(position)];
        const reach = reachOf(rect, place, page);
        if (reach)
            return reach;
        // What of it is in view now can be hit-tested.
        const inView = intersection(intersection(rect, place.clip), place.shown);
        if (bigEnough(inView) && coveredAt(element, place, (inView.left + inView.right) / 2,
                                           (inView.top + inView.bottom) / 2, page))
            return 'cover';
        return '';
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
        hiddenBy: new Array(count).fill('unchecked'),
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
    const hiddenByMarks = new Array(count);
    // The parent of each field (parentOf) and what its ancestors tell (placeInside).
    const parents = new Array(count);
    const placesOfFields = new Array(count);
    let laidOut = 0;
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
            fields.options[n] = listed;
            const chosen = selectedIndexOf.call(element);
            fields.value[n] = chosen >= 0 ? values[chosen] : '';
            fields.changed[n] = FieldWalk.heldByPerson(
                element, chosen, chosen !== (chosenByPage >= 0 ? chosenByPage : firstEnabled));
        } else {
            const value = String(element.value);
            fields.value[n] = value;
            fields.changed[n] =
                FieldWalk.heldByPerson(element, value, value !== String(element.defaultValue));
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
        // What the layout tells, field by field while there is time, before the labels: whether
        // the page shows a field decides whether it is filled at all. Begun with the first field
        // rather than after the last, so that a page whose engine was busy when the scan came
        // still has its first fields judged. Reading the layout changes nothing, so it stays
        // valid for all.
        if (laidOut === n && ((n & 31) !== 0 || Date.now() < end)) {
            let hiddenBy = 'hidden';
            try {
                if (!hiddenByMarks[n])
                    hiddenBy = whyNotShown(element, parents[n]);
            } catch (ignored) {
                // Listed as hidden.
            }
            fields.hiddenBy[n] = hiddenBy;
            fields.visible[n] = hiddenBy === '';
            ++laidOut;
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
    FieldWalk.remember(result.documentToken, elements);
    return result;
})
