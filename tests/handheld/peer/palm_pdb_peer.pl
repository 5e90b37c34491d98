#!/usr/bin/perl
# The independent side of the converter's peer tests: Palm::PDB reads or
# writes a .pdb file and describes it in lines the tests compare.
#   palm_pdb_peer.pl dump FILE    describe FILE as Palm::PDB understands it
#   palm_pdb_peer.pl write FILE   make FILE from a description on stdin
# Description lines (bytes as hex, numbers in decimal):
#   name HEX / attributes N / version N / modnum N / type HEX / creator HEX
#   appinfo HEX (write only) / record ATTRIBUTE HEX (one per record, in order)
# Dates are left out: Palm::PDB counts them from 1904, this system from 1970.
use strict;
use warnings;
use Palm::PDB;
use Palm::Raw;

my %db_flags = (ResDB => 0x0001, ReadOnly => 0x0002, AppInfoDirty => 0x0004, Backup => 0x0008,
    OKToInstallNewer => 0x0010, ResetAfterInstall => 0x0020, CopyPrevention => 0x0040,
    Stream => 0x0080, Hidden => 0x0100, LaunchableData => 0x0200, Recyclable => 0x0400,
    Bundle => 0x0800, Open => 0x8000);
my %record_flags = (Delete => 0x80, Dirty => 0x40, Busy => 0x20, Secret => 0x10);
# Palm::PDB writes the archive bit only when it sees these older names.
my %old_record_flags = (expunged => 0x80, dirty => 0x40, deleted => 0x20, private => 0x10);

sub hex_of { return unpack("H*", $_[0]); }
sub bytes_of { return pack("H*", $_[0] // ""); }

# The attribute byte as Palm::PDB would write it back.
sub record_byte {
    my ($record) = @_;
    my $byte = 0;
    $byte |= $record_flags{$_} for grep { $record->{attributes}{$_} } keys %record_flags;
    if (defined $record->{category}) {
        $byte |= $record->{category} & 0x0f;
    } elsif ($record->{attributes}{archive}) {
        $byte |= 0x08;
    }
    return $byte;
}

sub dump_file {
    my ($file) = @_;
    my $pdb = Palm::PDB->new;
    $pdb->Load($file) or die "Palm::PDB cannot load $file\n";
    my $attributes = 0;
    $attributes |= $db_flags{$_} for grep { $pdb->{attributes}{$_} } keys %db_flags;
    print "name ", hex_of($pdb->{name}), "\n";
    print "attributes $attributes\n";
    print "version $pdb->{version}\n";
    print "modnum $pdb->{modnum}\n";
    print "type ", hex_of($pdb->{type}), "\n";
    print "creator ", hex_of($pdb->{creator}), "\n";
    for my $record (@{$pdb->{records}}) {
        print "record ", record_byte($record), " ", hex_of($record->{data}), "\n";
    }
}

sub write_file {
    my ($file) = @_;
    my $pdb = Palm::Raw->new;
    $pdb->{records} = [];
    my $id = 0x301000;
    while (my $line = <STDIN>) {
        chomp $line;
        my ($key, @values) = split / /, $line;
        next unless defined $key;
        if ($key eq "attributes") {
            $pdb->{attributes} = { map { $_ => 1 } grep { $values[0] & $db_flags{$_} } keys %db_flags };
        } elsif ($key eq "name" || $key eq "type" || $key eq "creator" || $key eq "appinfo") {
            $pdb->{$key} = bytes_of($values[0]);
        } elsif ($key eq "record") {
            my ($byte, $data) = @values;
            my $record = { id => ++$id, data => bytes_of($data), attributes => {} };
            $record->{attributes}{$_} = 1 for grep { $byte & $record_flags{$_} } keys %record_flags;
            $record->{attributes}{$_} = 1 for grep { $byte & $old_record_flags{$_} } keys %old_record_flags;
            if (($byte & 0xa0) == 0) {
                $record->{category} = $byte & 0x0f;
            } elsif ($byte & 0x08) {
                $record->{attributes}{archive} = 1;
            }
            push @{$pdb->{records}}, $record;
        } else {
            $pdb->{$key} = $values[0];
        }
    }
    $pdb->{ctime} = $pdb->{mtime} = $pdb->{baktime} = 1083846600;
    $pdb->Write($file) or die "Palm::PDB cannot write $file\n";
}

my ($command, $file) = @ARGV;
die "usage: $0 dump|write FILE\n" unless defined $file;
if ($command eq "dump") {
    dump_file($file);
} elsif ($command eq "write") {
    write_file($file);
} else {
    die "unknown command $command\n";
}
