// Test stand-in of the converter's project: the bytes of the file that was read.
package net.sf.mpxj;

public final class ProjectFile {
    private final byte[] content;

    public ProjectFile(byte[] content) {
        this.content = content;
    }

    public byte[] getContent() {
        return content;
    }
}
