// Test stand-in: one reader for every file name.
package net.sf.mpxj.reader;

public final class ProjectReaderUtility {
    private ProjectReaderUtility() {}

    public static ProjectReader getProjectReader(String name) {
        return new ProjectReader();
    }
}
