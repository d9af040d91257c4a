// Checks the requests and answers of the page scripts against the table of their members
// (contract.json, given as table), from which the program's side is made as well. A request
// that lacks a member the table gives its object, has one the table does not give, or has one of
// another type or word is refused with an error naming the member, before its script runs; the
// script gets it as an object that refuses a read of a member the table does not give. An answer
// is checked the same way before the program reads it, except that the entries of its lists are
// left to the program, so that a scan of many fields is not walked twice.
//
// The check of each type is made once, when it is first needed, as a function that builds no
// text while the value is well formed: the place of a fault is put together only once one is
// found, on the way out of the checks it was found in.
(function (table) {
    const objects = table.objects;
    const words = new Map();
    for (const name of Object.keys(table.words))
        words.set(name, new Set(Object.values(table.words[name])));
    const hasOwn = (object, name) => Object.prototype.hasOwnProperty.call(object, name);

    // A fault found at the place whose parts, innermost first, are gathered in places.
    class Fault {
        constructor(what) {
            this.what = what;
            this.places = [];
        }
    }
    function fail(what) {
        throw new Fault(what);
    }
    // Adds place to the place of a fault on its way out of a check, and lets it go on.
    function at(place, fault) {
        if (fault instanceof Fault)
            fault.places.push(place);
        throw fault;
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

    // The checks by type: check(value, deep) answers the value the script gets (deep: the entries
    // of lists checked too, objects guarded) or raises a Fault. copies: whether that value is
    // another than the one given, which a list of such entries then copies.
    const checks = new Map();
    function checkOf(type) {
        let made = checks.get(type);
        if (!made) {
            made = makeCheck(type);
            checks.set(type, made);
        }
        return made;
    }

    function simple(test, what) {
        return {
            copies: false,
            check(value) {
                if (!test(value))
                    fail(what);
                return value;
            },
        };
    }

    function makeCheck(type) {
        if (type.endsWith('?')) {
            const inner = checkOf(type.slice(0, -1));
            return {
                copies: inner.copies,
                check: (value, deep) => (value === null ? null : inner.check(value, deep)),
            };
        }
        if (type.startsWith('['))
            return listCheck(type.slice(1, -1));
        switch (type) {
        case 'int':
            return simple(Number.isInteger, 'not a whole number');
        case 'number':
            return simple(value => typeof value === 'number' && Number.isFinite(value),
                          'not a number');
        case 'string':
            return simple(value => typeof value === 'string', 'not a text');
        case 'bool':
            return simple(value => typeof value === 'boolean', 'not true or false');
        }
        const set = words.get(type);
        if (set)
            return simple(value => typeof value === 'string' && set.has(value),
                          'not a word of ' + type);
        if (!hasOwn(objects, type))
            return { copies: false, check: () => fail('of the unknown type ' + type) };
        return objectCheck(type, objects[type]);
    }

    // The position of the first entry of list that is not of the simple type kind (int, number,
    // string, bool; orNull: or null), -1 when none is: one loop of its own for each, so that the
    // engine makes each as fast as a loop over one type can be.
    function firstWrong(list, kind, orNull) {
        const count = list.length;
        switch (kind) {
        case 'int':
            for (let i = 0; i < count; ++i) {
                const value = list[i];
                if (!Number.isInteger(value) && !(orNull && value === null))
                    return i;
            }
            return -1;
        case 'number':
            for (let i = 0; i < count; ++i) {
                const value = list[i];
                if (!(typeof value === 'number' && Number.isFinite(value)) &&
                    !(orNull && value === null))
                    return i;
            }
            return -1;
        case 'string':
            for (let i = 0; i < count; ++i) {
                const value = list[i];
                if (typeof value !== 'string' && !(orNull && value === null))
                    return i;
            }
            return -1;
        case 'bool':
            for (let i = 0; i < count; ++i) {
                const value = list[i];
                if (typeof value !== 'boolean' && !(orNull && value === null))
                    return i;
            }
            return -1;
        }
        return -2;
    }

    function listCheck(entryType) {
        const entry = checkOf(entryType);
        const orNull = entryType.endsWith('?');
        const kind = orNull ? entryType.slice(0, -1) : entryType;
        const simpleKind = ['int', 'number', 'string', 'bool'].includes(kind);
        return {
            copies: entry.copies,
            check(value, deep) {
                if (!Array.isArray(value))
                    fail('not a list');
                if (!deep)
                    return value;
                if (simpleKind) {
                    const wrong = firstWrong(value, kind, orNull);
                    if (wrong >= 0) {
                        try {
                            entry.check(value[wrong], true);
                        } catch (fault) {
                            at('[' + wrong + ']', fault);
                        }
                    }
                    return value;
                }
                const count = value.length;
                const list = entry.copies ? new Array(count) : value;
                let i = 0;
                try {
                    for (; i < count; ++i) {
                        const checked = entry.check(value[i], true);
                        if (entry.copies)
                            list[i] = checked;
                    }
                } catch (fault) {
                    at('[' + i + ']', fault);
                }
                return list;
            },
        };
    }

    // An object of the table: members maps each of its members to its type.
    function objectCheck(type, members) {
        const names = Object.keys(members);
        let memberChecks = null;
        // A table in columns: count and lists only, each of a request's lists of count entries.
        const columns = members.count === 'int' &&
                        names.every(name => name === 'count' || members[name].startsWith('['));
        return {
            copies: true,
            check(value, deep) {
                if (typeof value !== 'object' || value === null || Array.isArray(value))
                    fail('not an object');
                for (const name in value) {
                    if (hasOwn(value, name) && !hasOwn(members, name))
                        fail('a member ' + name + ' that ' + type + ' does not have');
                }
                // Made on first use: an object may hold lists of itself.
                if (!memberChecks)
                    memberChecks = names.map(name => checkOf(members[name]));
                const checked = deep ? Object.create(null) : value;
                for (let m = 0; m < names.length; ++m) {
                    const name = names[m];
                    if (!hasOwn(value, name))
                        fail('no member ' + name);
                    let member;
                    try {
                        member = memberChecks[m].check(value[name], deep);
                    } catch (fault) {
                        at('.' + name, fault);
                    }
                    if (deep)
                        checked[name] = member;
                }
                if (deep && columns) {
                    for (const name of names) {
                        if (name !== 'count' && value[name].length !== value.count)
                            at('.' + name, new Fault('not count (' + value.count + ') entries'));
                    }
                }
                return deep ? guarded(checked, type) : value;
            },
        };
    }

    function check(type, value, where, deep) {
        try {
            return checkOf(type).check(value, deep);
        } catch (fault) {
            if (!(fault instanceof Fault))
                throw fault;
            throw new TypeError('malformed ' + where + fault.places.reverse().join('') + ': ' +
                                fault.what);
        }
    }

    return {
        request: (type, value) => check(type, value, 'request ' + type, true),
        answer: (type, value) => check(type, value, 'answer ' + type, false),
    };
})
