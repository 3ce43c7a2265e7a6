// Deliverable Holvex: classes are added here as they are written.
