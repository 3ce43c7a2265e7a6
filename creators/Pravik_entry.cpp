// Deliverable Pravik: classes are added here as they are written.
