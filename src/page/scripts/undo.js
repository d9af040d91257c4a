// Undoes the last fill of the document shown (FieldWalk.undoLastFill): an UndoAnswer of how many
// fields it put back, and how many it left because they changed since.
(function () {
    return FieldWalk.undoLastFill();
})
