// Test stand-in: one writer for every file name.
package net.sf.mpxj.writer;

public final class ProjectWriterUtility {
    private ProjectWriterUtility() {}

    public static ProjectWriter getProjectWriter(String name) {
        return new ProjectWriter();
    }
}
