// Deliverable InterFaces: classes are added here as they are written.
