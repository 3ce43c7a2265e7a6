// Deliverable Fenrow: classes are added here as they are written.
