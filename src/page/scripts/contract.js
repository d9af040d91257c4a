// Checks the requests and answers of the page scripts against the table of their members
// (contract.json, given as table), from which the program's side is made as well. A request
// that lacks a member the table gives its object, has one the table does not give, or has one of
// another type or word is refused with an error naming the member, before its script runs; the
// script gets it as an object that refuses a read of a member the table does not give. An answer
// is checked the same way before the program reads it, except that the entries of its lists are
// left to the program, so that a scan of many fields is not walked twice.
(function (table) {
    const objects = table.objects;
    const words = new Map();
    for (const name of Object.keys(table.words))
        words.set(name, new Set(Object.values(table.words[name])));
    const hasOwn = (object, name) => Object.prototype.hasOwnProperty.call(object, name);

    function fail(where, what) {
        throw new TypeError('malformed ' + where + ': ' + what);
    }

    // A checked request object: reading a member its object does not have is an error.
    function guarded(members, type) {
        return new Proxy(members, {
            get(target, name) {
                if (typeof name === 'string' && !hasOwn(target, name))
                    throw new TypeError(type + ' has no member ' + name);
                return target[name];
            },
            set() {
                throw new TypeError('a ' + type + ' is not changed');
            },
        });
    }

    // value as type at where; deep: the entries of lists too, objects guarded.
    function check(type, value, where, deep) {
        if (type.endsWith('?'))
            return value === null ? null : check(type.slice(0, -1), value, where, deep);
        if (type.startsWith('[')) {
            if (!Array.isArray(value))
                fail(where, 'not a list');
            if (!deep)
                return value;
            const entry = type.slice(1, -1);
            const list = new Array(value.length);
            for (let i = 0; i < value.length; ++i)
                list[i] = check(entry, value[i], where + '[' + i + ']', deep);
            return list;
        }
        switch (type) {
        case 'int':
            if (!Number.isInteger(value))
                fail(where, 'not a whole number');
            return value;
        case 'number':
            if (typeof value !== 'number' || !Number.isFinite(value))
                fail(where, 'not a number');
            return value;
        case 'string':
            if (typeof value !== 'string')
                fail(where, 'not a text');
            return value;
        case 'bool':
            if (typeof value !== 'boolean')
                fail(where, 'not true or false');
            return value;
        }
        const set = words.get(type);
        if (set) {
            if (typeof value !== 'string' || !set.has(value))
                fail(where, 'not a word of ' + type);
            return value;
        }
        const members = objects[type];
        if (!members)
            fail(where, 'of the unknown type ' + type);
        if (typeof value !== 'object' || value === null || Array.isArray(value))
            fail(where, 'not an object');
        for (const name of Object.keys(value)) {
            if (!hasOwn(members, name))
                fail(where, 'a member ' + name + ' that ' + type + ' does not have');
        }
        const checked = deep ? Object.create(null) : value;
        for (const name of Object.keys(members)) {
            if (!hasOwn(value, name))
                fail(where, 'no member ' + name);
            const member = check(members[name], value[name], where + '.' + name, deep);
            if (deep)
                checked[name] = member;
        }
        return deep ? guarded(checked, type) : value;
    }

    return {
        request: (type, value) => check(type, value, 'request ' + type, true),
        answer: (type, value) => check(type, value, 'answer ' + type, false),
    };
})
