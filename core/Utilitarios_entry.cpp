// Deliverable Utilitarios: classes are added here as they are written.
