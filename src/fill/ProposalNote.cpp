#include "ProposalNote.h"

namespace morvane::fill {

QString ProposalNote(const profile::FieldProposal& proposal)
{
    const QString evidence = QString::fromStdString(proposal.evidence);
    switch (proposal.source) {
    case profile::ProposalSource::Name:
        return QStringLiteral("由名称“%1”找到").arg(evidence);
    case profile::ProposalSource::Autocomplete:
        return QStringLiteral("由自动填写属性“%1”找到").arg(evidence);
    case profile::ProposalSource::Id:
        return QStringLiteral("由 id“%1”找到").arg(evidence);
    case profile::ProposalSource::Words:
        return QStringLiteral("由词“%1”找到").arg(evidence);
    case profile::ProposalSource::Label:
        return QStringLiteral("由标签“%1”找到").arg(evidence);
    }
    return {};
}

} // namespace morvane::fill
